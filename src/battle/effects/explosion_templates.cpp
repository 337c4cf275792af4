/*
 * Builds the pooled explosions out of particle layers. Small helpers describe one layer each,
 * `AddBlast` stacks them under a scalable child node, and a builder for each kind picks the mix.
 * `ExplosionTemplates` then ties the builders to the names that `ExplosionManager` spawns by. The
 * wreck ends with its animation, while the other two end with their last particle, so lifetimes
 * here also decide when an object returns to the pool.
 */
#include "battle/combat/template_parts.h"
#include "battle/effects/effect_templates.h"
#include "battle/effects/explosion_object.h"
#include "engine/assets/catalogue.h"

// Every blast is drawn about four tiles wide, and scaled down to its size.
namespace redoubt {
namespace {

constexpr Color fireLight = Color::Hex(0xffc257);
/// Deeper than the fire, since light is added to the ground and a pale one turns grass lime.
constexpr Color fireGlow = Color::Hex(0xff6a24);
constexpr Color soot = Color::Hex(0x3c3a45);
constexpr Color sonicLight = Color::Hex(0x7fe7ff);
constexpr Color sonicGlow = Color::Hex(0x2f6bff);

/// Emits `count` of them at the start, and no more.
ParticleSettings Burst(int count, ParticleSettings settings) {
    // Overwrites the duration and bursts of the settings passed in, so a caller who wants other
    // timing has to change the result, as `BuildSonicBlast` does.
    settings.duration = 0.01f;
    settings.bursts = {{.count = count}};
    return settings;
}

// One additive glow that starts at 0.9 alpha and is gone after 0.22 seconds.
ParticleSettings Flash(Color color, float size) {
    return Burst(1, {.sprite = BattleSprite("fx/glow"),
                     .additive = true,
                     .lifetime = 0.22f,
                     .size = size,
                     .color = color,
                     .alphaOverLife = {{0, 0.9f}, {1, 0}}});
}

// One ring that grows fast and then slows. With `size` 4.8 it starts 0.96 wide, reaches 3.84 after
// 0.4 * 0.38 = 0.152 seconds and ends at 4.8, by which time it has faded out.
ParticleSettings Shockwave(Color color, float size) {
    return Burst(1, {.sprite = BattleSprite("fx/ring"),
                     .lifetime = 0.38f,
                     .size = size,
                     .color = color,
                     .alphaOverLife = {{0, 1}, {0.5f, 0.8f}, {1, 0}},
                     .sizeOverLife = {{0, 0.2f}, {0.4f, 0.8f}, {1, 1}}});
}

// `alignToVelocity` ties the streaks to their flight direction, and the uneven `stretch` makes
// them slim instead of square.
ParticleSettings Sparks(Color color, int count) {
    return Burst(count, {.sprite = BattleSprite("fx/spark"),
                         .lifetime = {0.25f, 0.5f},
                         .radius = 0.4f,
                         .speed = {7, 14},
                         .drag = 4,
                         .size = {0.6f, 1},
                         .stretch = {0.4f, 1},
                         .rotation = 90,
                         .alignToVelocity = true,
                         .color = color});
}

// Pieces stay opaque for the first 70 percent of their life and fade over the rest, so they do not
// pop out of sight.
ParticleSettings Debris(std::string_view key, int count) {
    return Burst(count, {.sprite = BattleSprite(key),
                         .lifetime = {0.5f, 0.8f},
                         .radius = 0.3f,
                         .speed = {6, 12},
                         .drag = 4.5f,
                         .size = {0.35f, 0.65f},
                         .rotation = {0, 360},
                         .spin = {-540, 540},
                         .alphaOverLife = {{0.7f, 1}, {1, 0}}});
}

// The smoke starts invisible and peaks at half alpha after 30 percent of its life, so it shows up
// as the brighter layers die away. It keeps growing to 1.2 times its size while it fades.
ParticleSettings Smoke(int count) {
    return Burst(count, {.sprite = BattleSprite("fx/smoke"),
                         .lifetime = {0.7f, 1.1f},
                         .radius = {0.3f, 0.9f},
                         .speed = {1, 2.4f},
                         .gravity = {0, 1.2f},
                         .drag = 2.5f,
                         .size = {1.2f, 1.9f},
                         .rotation = {0, 360},
                         .spin = {-50, 50},
                         .color = soot,
                         .alphaOverLife = {{0, 0}, {0.3f, 0.5f}, {1, 0}},
                         .sizeOverLife = {{0, 0.6f}, {1, 1.2f}}});
}

// Draws on the same frames as the wreck's fireball, but as six particles with their own place,
// size and turn.
ParticleSettings Fireballs() {
    return Burst(6, {.frames = Catalogue::Frames("battle/fx/explosion_"),
                     .lifetime = {0.4f, 0.6f},
                     .radius = {0.3f, 1},
                     .speed = {0.5f, 1.5f},
                     .size = {1.9f, 2.7f},
                     .rotation = {0, 360},
                     .alphaOverLife = {{0.8f, 1}, {1, 0}}});
}

// `seconds` is the whole life of the mark, fade included. In `BuildMineBlast` it is the longest
// life of all the layers and so sets how long the object stays out of the pool.
ParticleSettings Scorch(float seconds) {
    return Burst(1, {.sprite = BattleSprite("fx/scorch"),
                     .lifetime = seconds,
                     .size = 2.8f,
                     .rotation = {0, 360},
                     .alphaOverLife = {{0, 0.7f}, {0.4f, 0.6f}, {1, 0}}});
}

/// The layers are given back to front.
template <class Explosion>
Explosion& AddBlast(Node& node, std::vector<ParticleSettings> layers) {
    auto& explosion = node.Add<Explosion>();
    // The layers hang from this child and not from `node`, because `SpawnExplosion` and its
    // siblings size the blast by scaling `areaScale`.
    explosion.areaScale = node.AddChild("areaScale");
    // Sorting orders count up from 90, so the seven layers of the wreck get 90 to 96 and its flash
    // lies on top.
    int order = 90;
    // Each renderer also goes into `blast`, so that `SetAirborne` can move them to another sorting
    // layer together.
    for (ParticleSettings& layer : layers) {
        explosion.blast.push_back(
            &AddParticles(*explosion.areaScale, std::move(layer), SortingLayerGame::Vfx, order++));
    }
    return explosion;
}

void BuildWreck(Node& node) {
    // Length of the whole animation. The scorch lives equally long, so it has faded out when the
    // clip's end returns the object to the pool.
    constexpr float seconds = 1.6f;
    // Part of the animation in which the fireball shows: 0.28 * 1.6 is about 0.45 seconds.
    constexpr float fireballShare = 0.28f;
    auto& explosion = AddBlast<ExplostionAniObject>(
        node, {Smoke(4), Debris("fx/debris_0", 3), Debris("fx/debris_1", 3), Debris("fx/debris_2", 2),
               Sparks(fireLight, 7), Shockwave(fireLight, 4.8f), Flash(fireGlow, 6)});
    // Added directly and not through `AddBlast`, which keeps the scorch out of `blast` and
    // therefore on the ground.
    AddParticles(*explosion.areaScale, Scorch(seconds), SortingLayerGame::Vfx_under_enemy, 1);

    SpriteRenderer& fireball = AddBattleSprite(*explosion.areaScale, "fx/explosion_0", SortingLayerGame::Vfx);
    fireball.size = Vec2{4.6f, 4.6f};
    // `SetOrderInLayer` changes the order of this sprite alone; the particle layers keep theirs.
    explosion.spriteRenderer = fireball;
    explosion.blast.push_back(&fireball);
    // The track outlives this function. It owns its copy of the frames and refers to the renderer
    // held by the node, not to a local object.
    const AnimationTrack burn = [frames = Catalogue::Frames("battle/fx/explosion_"), &fireball](float progress) {
        // At progress 0.14 the frame is taken at 0.14 / 0.28 = 0.5, halfway through the list. From
        // 0.28 on the sprite is empty, while smoke and scorch play out.
        fireball.sprite = progress < fireballShare ? FrameAt(frames, progress / fireballShare) : Sprite();
    };
    explosion.animator = AddAnimation(node, seconds, {burn});
}

void BuildMineBlast(Node& node) {
    auto& explosion =
        AddBlast<ExplosionVfxObject>(node, {Smoke(8), Shockwave(fireLight, 4.6f), Debris("fx/debris_0", 5), Fireballs(),
                                            Sparks(fireLight, 14), Flash(fireGlow, 6)});
    // Three seconds outlasts the smoke, which lives 1.1 at most, so the blast is despawned only
    // once this mark has faded.
    AddParticles(*explosion.areaScale, Scorch(3), SortingLayerGame::Vfx_under_enemy, 1);
}

void BuildSonicBlast(Node& node) {
    ParticleSettings waves = Shockwave(sonicLight, 4.6f);
    // `Burst` left a duration of 0.01, which would end before the later rings are due. 0.25 covers
    // the last start at 0.2, and that ring is gone at 0.2 + 0.38 = 0.58 seconds.
    waves.duration = 0.25f;
    waves.bursts = {{.time = 0}, {.time = 0.1f}, {.time = 0.2f}};
    const ParticleSettings bolts = Burst(7, {.sprite = BattleSprite("fx/lightning"),
                                             .lifetime = {0.2f, 0.35f},
                                             .radius = 0.7f,
                                             .speed = {2, 4},
                                             .size = {1.2f, 1.7f},
                                             .stretch = {0.33f, 1},
                                             .rotation = 90,
                                             .alignToVelocity = true});
    // There is no scorch here, so the object returns to the pool as soon as the last ring or spark
    // is done.
    AddBlast<ExplosionVfxObject>(node, {waves, bolts, Sparks(sonicLight, 12), Flash(sonicGlow, 6)});
}

}  // namespace

// The names are the keys passed in `ExplosionManager`; renaming one means changing both places.
// Only the wreck is built ahead, four at a time of need saved.
ObjectPool::Entries ExplosionTemplates() {
    return {{.name = "explosion", .build = BuildWreck, .preSpawnedAmount = 4},
            {.name = "explosion-mine", .build = BuildMineBlast},
            {.name = "explosion-sonic-strike", .build = BuildSonicBlast}};
}

}  // namespace redoubt
