#pragma once

#include <random>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/math.h"
#include "engine/render/curve.h"

namespace redoubt {

class DrawList;

/// Each particle draws its own value between the two: `.speed = {1, 3}`, or just `.speed = 2`.
struct Spread {
    constexpr Spread(float value = 0) : min(value), max(value) {}
    constexpr Spread(float min, float max) : min(min), max(max) {}

    float min, max;
};

struct ParticleBurst {
    float time = 0;
    int count = 1;
};

/// A particle effect, written with designated initialisers. Lengths are in the emitter's units, angles in degrees,
/// and the curves run from 0 at a particle's birth to 1 at its death.
struct ParticleSettings {
    Sprite sprite;
    /// If there are any, each particle goes through them in its life instead of showing `sprite`.
    std::vector<Sprite> frames;
    bool additive = false;

    /// How long one round of emission lasts.
    float duration = 1;
    bool loop = false;
    /// Particles a second.
    float rate = 0;
    std::vector<ParticleBurst> bursts;

    Spread lifetime = 1;
    /// How far from the emitter a particle starts, in the direction in which it flies.
    Spread radius = 0;
    /// Half the size of a box within which that start is moved at random.
    Vec2 area{};
    Spread direction{0, 360};
    Spread speed = 0;
    Vec2 gravity{};
    /// How quickly speed dies away, per second.
    float drag = 0;

    /// Width and height are `size` times `stretch`.
    Spread size = 1;
    Vec2 stretch{1, 1};
    Spread rotation = 0;
    Spread spin = 0;
    /// Turns the sprite's x the way the particle flies: sparks, streaks.
    bool alignToVelocity = false;

    Color color{1, 1, 1, 1};
    Curve<Color> colorOverLife{Color{1, 1, 1, 1}};
    Curve<float> alphaOverLife{{0, 1}, {0.5f, 1}, {1, 0}};
    Curve<float> sizeOverLife{1.f};

    /// Particles stay where they were born when the emitter moves on.
    bool worldSpace = false;
    int maxParticles = 500;
};

/// The particles of one effect, apart from any scene, so that the world and the interface can both show them.
/// Its randomness is its own: effects never change the course of a game.
class Particles {
public:
    explicit Particles(ParticleSettings settings = {});

    /// Starts a round of emission. Living particles stay.
    void Play();
    void Stop() { emitting = false; }
    void Clear() { alive.clear(); }
    bool IsEmitting() const { return emitting; }
    std::size_t Count() const { return alive.size(); }

    /// `emitter` places new particles: it takes the emitter's space to the one in which they live and are drawn.
    void Emit(int count, const Affine& emitter = {});
    void Advance(float seconds, const Affine& emitter = {});
    void Draw(DrawList& list, Color tint = {1, 1, 1, 1}) const;

    ParticleSettings settings;

private:
    struct Particle {
        Vec2 position, velocity, size;
        float rotation, spin, age, lifetime;
    };

    float Pick(Spread spread);
    void Move(float seconds);
    void EmitDue(float seconds, const Affine& emitter);

    std::vector<Particle> alive;
    std::minstd_rand random;
    bool emitting = false;
    float time = 0;
    float owed = 0;
};

}  // namespace redoubt
