/*
 * Adds to the common `EnemyObject` life what each kind needs: a pace for the animation, a rolling
 * tread, or a carrier's landing. The overrides call the base version first, except a carrier's
 * arrival, which replaces the attack on the base. A carrier extends its route to the landing zone,
 * hands its troops to `EnemyManager` as groups on arrival, and leaves once their callbacks have
 * counted every group.
 */
#include "battle/enemies/enemy_kinds.h"

#include "battle/effects/effect_playback.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/field/landing_zone_manager.h"
#include "battle/modes/game_play_manager.h"
#include "config/config_manager.h"
#include "config/tables/enemy_config.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/stream.h"
#include "engine/render/animator.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "framework/common/time_controller.h"

namespace redoubt {
namespace {

/// The length of a link of the tread, in tiles.
constexpr float treadLink = 8 / PixelsPerUnit;
/// The tread rolls slower than the vehicle drives, or it would flicker.
constexpr float treadPace = 0.4f;

}  // namespace

// Units are reused, so the look of the last life is undone here. `imgDie` is hidden after the
// loop, which would otherwise show it if it is one of `spriteRenderers`.
void SoldierObject::OnSpawn(std::span<const PositionInfo> path, const EnemySpawn& spawn) {
    EnemyObject::OnSpawn(path, spawn);
    for (SpriteRenderer* sprite : spriteRenderers) sprite->SetActive(true);
    imgDie->color = Color::White();
    imgDie->SetActive(false);
}

void SoldierObject::Start() {
    EnemyObject::Start();
    // A freeze wins over the time scale: at scale 2 the animation runs at speed 2, and at 0 while
    // enemies are frozen.
    const auto pace = CombineLatest(TimeController::timeScaleGameRx(), GamePlayManager::instance->isFreezeEnemies,
                                    [](float scale, bool frozen) { return frozen ? 0 : scale; });
    Subscribe(pace, [this](float speed) { animator->speed = speed; });
}

void TreadRenderer::Draw(DrawList& list) {
    const float length = tread.WorldSize().y;
    // `VehicleObject` counts `rolled` downwards, and `fmod` keeps the sign, so the added link
    // keeps the start above zero. At -2.25 links after the pace, the remainder is -0.25 and the
    // start is 0.75 of a link.
    const float start = treadLink + std::fmod(rolled * treadPace, treadLink);
    for (const Rect& strip : strips)
        list.DrawPart(tread, strip, {{0, start / length}, {1, (start + strip.Height()) / length}});
}

void VehicleObject::Update() {
    EnemyObject::Update();
    if (GamePlayManager::instance->isFreezeEnemies.Get()) return;
    wheets->rolled -= GetSpeed() * TimeController::deltaTimeGame();
}

void CarrierAircraftObject::Start() {
    AircraftObject::Start();
    if (anim) FollowGameTime(*anim);
}

void CarrierAircraftObject::OnSpawn(std::span<const PositionInfo> path, const EnemySpawn& spawn) {
    AircraftObject::OnSpawn(path, spawn);
    isSpawned = false;
    countGroupCompleteSpawn = 0;
    if (const LandingZoneObject* zone = LandingZoneManager::instance->GetLandingZone(walk.LastPoint())) {
        walk.Extend(zone->posCenter);
    } else {
        Log::Error("airway {} does not end on a landing zone, so its {} cannot land", spawn.line,
                   EnumName(objectIndex));
    }
}

void CarrierAircraftObject::OnReachTownhall(bool) {
    // Movement calls this in each frame in which the walk cannot advance, so a landed carrier must
    // not release its troops again.
    if (isSpawned) return;
    const LandingZoneObject* zone = LandingZoneManager::instance->GetLandingZone(walk.LastPoint());
    if (!zone) return DespawnEmeny(1);

    // `isImmortal` makes `BeAttack` ignore hits until `ResetConditions` clears it for the next
    // life.
    isSpawned = isImmortal = true;
    EnemyManager& enemies = *EnemyManager::instance;
    GamePlayManager& battle = *GamePlayManager::instance;
    ++enemies.totalAircraftLanedOnWave;
    battle.AddAmountEnemy(objCfg->GetAmountChildEnemy());
    int indexGroup = 0;
    for (const EnemyConfigItem::ChildEnemy& troops : objCfg->lGroupHaveEnemy) {
        const EnemyConfigItem* row = ConfigManager::GetConfig<EnemyConfig>().GetObj(troops.index);
        if (!row) Fail("{} carries {}, which is no enemy", EnumName(objectIndex), EnumName(troops.index));
        // The callback only counts. It can run inside this very call, for a group with no units,
        // so the departure is left to `Update`.
        enemies.SpawnEnemy({.unit_type = troops.index,
                            .spawn_time_first_enemy = troops.spawn_time_first_enemy,
                            .spawn_line = -1,
                            .spawn_enemy_delay_time = troops.spawn_enemy_delay_time,
                            .unit_num = troops.unit_max_num,
                            .indexGroup = indexGroup++,
                            .inputHp = row->hp_init,
                            .moveSpeed = battle.GetSpeedEnemy(*row),
                            .landingZoneObject = zone,
                            .onEventEndSpawn = [this] { ++countGroupCompleteSpawn; }});
    }
}

void CarrierAircraftObject::Update() {
    AircraftObject::Update();
    if (countGroupCompleteSpawn == std::ssize(objCfg->lGroupHaveEnemy)) DespawnEmeny(1);
}

bool CarrierAircraftObject::IsCanSpawnTrace() const {
    // This compares positions in the enum, so a new carrier's place there decides whether it can
    // leave a trace.
    const bool isHelicopter = objectIndex <= ObjectIndex::carrier_aircraft_03;
    return AircraftObject::IsCanSpawnTrace() && !isSpawned && !isHelicopter;
}

}  // namespace redoubt
