/*
 * Simulates and draws one effect's particles. Advancing first moves the living ones and drops
 * those that have reached their lifetime, then emits what falls due, so newborn particles are
 * first drawn where they started. Emission runs in rounds of `duration`, with `time` the place in
 * the round and `owed` the fraction of a particle not yet born. Each effect seeds its own
 * generator from a shared one.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/global.h"
#include "engine/render/draw_list.h"

namespace redoubt {
namespace {

Global<std::mt19937> seeds;

}  // namespace

Particles::Particles(ParticleSettings settings) : settings(std::move(settings)), random((*seeds)()) {}

void Particles::Play() {
    emitting = true;
    time = owed = 0;
}

float Particles::Pick(Spread spread) {
    return Lerp(spread.min, spread.max, float(random()) / float(random.max()));
}

void Particles::Emit(int count, const Affine& emitter) {
    const Vec2 scale{Length(emitter.xAxis), Length(emitter.yAxis)};
    // At the limit the rest of the count is dropped, not put off.
    for (; count > 0 && std::ssize(alive) < settings.maxParticles; --count) {
        const Vec2 heading = Direction(Pick(settings.direction));
        const Vec2 scatter = settings.area * Vec2{Pick({-1, 1}), Pick({-1, 1})};
        // A particle aligned to its velocity leaves out the emitter's angle, since the velocity
        // has already been turned by it.
        alive.push_back({.position = emitter.Point(heading * Pick(settings.radius) + scatter),
                         .velocity = emitter.Vector(heading * Pick(settings.speed)),
                         .size = settings.stretch * scale * Pick(settings.size),
                         .rotation = Pick(settings.rotation) + (settings.alignToVelocity ? 0 : AngleOf(emitter.xAxis)),
                         .spin = Pick(settings.spin),
                         .age = 0,
                         .lifetime = Pick(settings.lifetime)});
    }
}

void Particles::Advance(float seconds, const Affine& emitter) {
    if (seconds <= 0) return;
    Move(seconds);
    if (emitting) EmitDue(seconds, emitter);
}

void Particles::Move(float seconds) {
    // The decay is the same however time is sliced: drag 2 leaves 0.37 of the speed after half a
    // second, in one step or in ten.
    const float speedKept = std::exp(-settings.drag * seconds);
    for (Particle& particle : alive) {
        particle.velocity = (particle.velocity + settings.gravity * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(alive, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::EmitDue(float seconds, const Affine& emitter) {
    // A looping round of zero length would never use up `seconds`.
    const float duration = std::max(settings.duration, 0.001f);
    while (emitting && seconds > 0) {
        const bool endsRound = time + seconds >= duration;
        const float step = endsRound ? duration - time : seconds;
        for (const ParticleBurst& burst : settings.bursts) {
            // A burst right on a step's end waits for the next step, so it fires once a round; the
            // round's last step also takes those timed at its end or later.
            if (burst.time >= time && (burst.time < time + step || endsRound)) Emit(burst.count, emitter);
        }
        // At rate 10, a step of 0.25 seconds owes 2.5: two are born and 0.5 carries over.
        owed += settings.rate * step;
        Emit(int(owed), emitter);
        owed -= std::floor(owed);

        seconds -= step;
        time = endsRound ? 0 : time + step;
        emitting = settings.loop || !endsRound;
    }
}

void Particles::Draw(DrawList& list, Color tint) const {
    const std::vector<Sprite>& frames = settings.frames;
    for (const Particle& particle : alive) {
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const Sprite& sprite = frames.empty() ? settings.sprite : FrameAt(frames, life);
        const float angle = particle.rotation + (settings.alignToVelocity ? AngleOf(particle.velocity) : 0);
        // Halved because the corners below lie at -1 and 1.
        const Affine place = Affine::From(particle.position, angle, particle.size * settings.sizeOverLife.At(life) / 2);
        Color color = settings.color * settings.colorOverLife.At(life) * tint;
        color.a *= settings.alphaOverLife.At(life);
        list.DrawQuad(sprite, {place.Point({-1, -1}), place.Point({1, -1}), place.Point({1, 1}), place.Point({-1, 1})},
                      {.tint = color, .additive = settings.additive});
    }
}

}  // namespace redoubt
