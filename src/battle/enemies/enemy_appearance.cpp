/*
 * Handles how an enemy looks: size, tint, star badge, sorting order, status effects and trail.
 * `OnSpawn_appearance` resets these for each spawn, while `StartAppearance` creates the effect
 * objects and ties them to the slow and freeze states. Tint changes end in `HandleSprite`, which
 * combines stars, slowing and overlap into one colour.
 */
#include "battle/combat/erase_first.h"
#include "battle/effects/effect_playback.h"
#include "battle/effects/trace_manager.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/enemies/enemy_object.h"
#include "battle/enemies/star_strong_enemy.h"
#include "battle/modes/game_play_manager.h"
#include "config/tables/enemy_config.h"
#include "engine/render/sprite_renderer.h"

namespace redoubt {
namespace {

constexpr std::array<Color, 4> starTints{{{1, 1, 1}, {0.1f, 0.74f, 1}, {0.19f, 0.88f, 0.6f}, {0.13f, 0.66f, 0.51f}}};
constexpr Color starredBossTint{1, 0.22f, 0.22f};
constexpr float slowedGreen = 0.7f;
constexpr float coveringAlpha = 0.75f;
constexpr int infiniteMapWithoutTrails = 1;

}  // namespace

void EnemyObject::OnSpawn_appearance(const EnemySpawn& spawn) {
    img->SetLocalScale({objCfg->size_image_x, objCfg->size_image_y});
    // Comes before the stars, because `InitStar` passes `numberLayer` on to the new badge.
    SetLayer(spawn.numberLayer);
    SpawnStarStrongerEnemy(spawn.amountStar);
    HandleOverlap();
    // The duration lookup throws for a kind without a trail entry, so each kind that spawns needs
    // one in `TraceConfig`.
    cooldownSpawnTrace.Restart(GetDurationSpawnTrace());
}

void EnemyObject::StartAppearance() {
    debuff = EnemyManager::instance->SpawnVfxSpeedDebuff(*parentEffect, *objCfg);
    vfxStun = EnemyManager::instance->SpawnVfxStun(*parentEffect, *objCfg);
    Subscribe(isHaveDebuff, [this](bool slowed) {
        debuff->SetActive(slowed && IsLive());
        HandleOverlap();
    });
    Subscribe(GamePlayManager::instance->isFreezeEnemies, [this](bool frozen) { vfxStun->SetActive(frozen); });
}

void EnemyObject::SetLayer(int number) {
    numberLayer = number;
    for (const auto& [no, objects] : layers) {
        // Parts keep their offsets from the unit's number until the cap, where those above it
        // share `maxSortingOrder`.
        for (Renderer* renderer : objects) renderer->sortingOrder = std::min(numberLayer + no, maxSortingOrder);
    }
}

void EnemyObject::SpawnStarStrongerEnemy(int stars) {
    amountStar = stars;
    // Other units only remember the count; they get no badge and no star tint.
    if (!isVehicle && !isAir) return;
    // The badge is made once and reused by later spawns, which also keeps its renderers from being
    // added to `layers` twice.
    if (!starStrongEnemy) InitStar();
    SetColorDefault(stars);
    starStrongEnemy->SetData(stars);
}

void EnemyObject::InitStar() {
    starStrongEnemy = EnemyManager::instance->SpawnStarStrongEnemy(*parentEffect, *objCfg, numberLayer);
    layers.push_back({starSortingOffset, starStrongEnemy->Renderers()});
}

void EnemyObject::SetColorDefault(int stars) {
    // The star count is the index into the tints. A count outside 0 to 3 leaves the earlier colour
    // in place.
    if (stars >= 0 && stars < std::ssize(starTints)) colorDefault = starTints[stars];
    if (stars > 0 && objectIndex == ObjectIndex::tank_05) colorDefault = starredBossTint;
    HandleSprite(false);
}

void EnemyObject::HandleSprite(bool isEnemySmaller) {
    if (!IsLive()) return;
    // Slowing keeps the red of the default tint and replaces the rest: one star's (0.1, 0.74, 1)
    // becomes (0.1, 0.7, 0).
    Color tint = moveSpeedModify.isHaveDebuff() ? Color{colorDefault.r, slowedGreen, 0} : colorDefault;
    if (isEnemySmaller) tint.a = coveringAlpha;
    for (SpriteRenderer* sprite : spriteRenderers) sprite->color = tint;
}

void EnemyObject::OnTriggerEnter(Collider& other) {
    const EnemyObject* enemy = Of(other);
    // Only enemies with a lower `objectIndex` are recorded, so of two touching units at most one
    // reacts, and two of the same kind ignore each other.
    if (!enemy || enemy->objectIndex >= objectIndex) return;
    listOverlapEnimies.push_back(&other);
    HandleOverlap();
}

void EnemyObject::OnTriggerExit(Collider& other) {
    // Colliders that were never recorded on entry are not in the list and cause no update.
    if (EraseFirst(listOverlapEnimies, &other)) HandleOverlap();
}

bool EnemyObject::IsCanSpawnTrace() const {
    const GamePlayManager& battle = *GamePlayManager::instance;
    if (battle.gameModeType == GameModeType::infinite && *GamePlayManager::stage == infiniteMapWithoutTrails)
        return false;
    return IsLive() && !battle.isFreezeEnemies.Get();
}

void EnemyObject::SpawnTrace() {
    // Returning here also halts the countdown, so a frozen enemy resumes its wait where it
    // stopped.
    if (!IsCanSpawnTrace()) return;
    if (cooldownSpawnTrace.IsFinished()) {
        RunTrace();
        // Adding `remain` carries any overshoot into the next wait. With 0.5 between marks and
        // -0.02 left, the next wait is 0.48, so the spacing does not drift with the frame rate.
        cooldownSpawnTrace.Restart(cooldownSpawnTrace.remain + GetDurationSpawnTrace());
    }
    cooldownSpawnTrace.ReduceCooldownDefaultForGameplay();
}

void EnemyObject::RunTrace() {
    if (!AreEffectsEnabled()) return;
    // The trail is taken from the pool at the first mark, so an enemy that leaves none never holds
    // one.
    if (!traceObject) traceObject = TraceManager::instance->SpawnTrack(*this);
    traceObject->RunVfx(Position(), img->Rotation(), 1);
}

void EnemyObject::DestroyTrace() {
    // The reference is cleared as the trail goes back, so a repeated call does nothing and a later
    // mark takes a new trail from the pool.
    if (traceObject) TraceManager::instance->DespawnTrace(*std::exchange(traceObject, nullptr));
}

float EnemyObject::GetDurationSpawnTrace() const {
    return TraceManager::instance->traceConfig.GetdurationSpawnTrace(objectIndex);
}

}  // namespace redoubt
