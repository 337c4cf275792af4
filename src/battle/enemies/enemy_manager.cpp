/*
 * Turns groups into units and keeps the books on them. `SpawnEnemy` checks a group and queues it
 * as a `RunningGroup`; `Update` steps each one, and `Step` releases at most one unit a frame from
 * the pool, with its route and sorting number. Units come back through
 * `EnemyObject::DespawnEmeny`, which calls `DespawnEnemy` here. The progress of map groups lies in
 * `dictSpawnEnemy` under their index, where a restored battle can pick it up. Counting a death can
 * end the wave and re-enter this class, so the loops run over copies.
 */
#include "battle/enemies/enemy_manager.h"

#include "battle/combat/erase_first.h"
#include "battle/enemies/enemy_templates.h"
#include "battle/enemies/star_strong_enemy.h"
#include "battle/field/landing_zone_manager.h"
#include "battle/field/map_controller.h"
#include "battle/modes/game_play_manager.h"
#include "battle/overlay/hp_bar.h"
#include "battle/overlay/info_object_presenter.h"
#include "config/config_manager.h"
#include "config/developer_switches.h"
#include "config/tables/enemy_config.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace redoubt {
namespace {

/// Each ground kind has this many sorting numbers to itself, above those of the kinds before it.
constexpr int sortingBand = 3000;
// Kinds outside the range from `soldier_01` to `tank_05` start here, above all ground bands.
constexpr int airStartLayer = 24000;

void ReportEmptyGroup(const EnemyGroup& group) {
    const GamePlayManager& battle = *GamePlayManager::instance;
    Log::Error("[ERROR CONFIG] mode {0} stage {1} wave {2} {3} enemy {4} have 0 number", EnumName(battle.gameModeType),
               *GamePlayManager::stage, battle.waveCurrent.Get(),
               group.landingZoneObject ? "from carrier air" : "from map", EnumName(group.unit_type));
}

// `placement` may be a temporary from `PlacementsOf`, so it is read here and not kept. Its size is
// multiplied by the unit's own image scale: a size of 2 on a unit of 0.5 gives 1.
Node& Wear(const Template& effect, Node& parent, const EffectEnemyConfig::RectTranObject& placement,
           const EnemyConfigItem& objCfg) {
    Node& worn = Instantiate(effect, parent);
    worn.SetLocalPosition(placement.pos);
    worn.SetLocalScale(placement.size * objCfg.size_image_x);
    return worn;
}

}  // namespace

// Held by shared pointer, so that a group stopped in the middle of `Update` stays valid in the
// copy that is being walked.
struct EnemyManager::RunningGroup : EnemyGroup {
    const EnemyConfigItem* objCfg = nullptr;
    /// A carrier's troops keep their own; any other group's is in `dictSpawnEnemy`.
    ObjInfoSpawnEnemy ownState{Cooldown(), 0};
    // Set when the last unit is due or when `DespawnAllEnemy` stops the group; `Update` then skips
    // and erases it.
    bool isOver = false;
};

void EnemyManager::SpawnEnemy(EnemyGroup group) {
    // Reported before the auto-play switch below overwrites the number.
    if (group.unit_num == 0) ReportEmptyGroup(group);
    if (AutoPlay::isAutoPlay()) {
        group.spawn_time_first_enemy = 0;
        group.unit_num = 1;
    }
    // For a map group this call also registers its state. A carrier's troops stay out of it: their
    // indices start at 0 for each carrier and would overwrite the wave's own groups.
    const int unitsOut =
        group.landingZoneObject ? 0 : GetObjSpawnEnemy(group.indexGroup, group.spawn_time_first_enemy).indexEnemy;
    // Covers an empty group and a restored one that had finished. With 5 of 5 units out, only the
    // callback runs; with 3 of 5, the group goes on with unit 4.
    if (unitsOut >= group.unit_num) {
        if (group.onEventEndSpawn) group.onEventEndSpawn();
        return;
    }

    const EnemyConfigItem* objCfg = ConfigManager::GetConfig<EnemyConfig>().GetObj(group.unit_type);
    if (!objCfg) Fail("{} is no enemy", EnumName(group.unit_type));
    // A route that is missing is reported now, once, rather than in every frame of the group.
    GetPath(*objCfg, group.spawn_line, 1, group.landingZoneObject);
    runningGroups.push_back(std::make_shared<RunningGroup>(std::move(group), objCfg));
}

ObjInfoSpawnEnemy& EnemyManager::GetObjSpawnEnemy(int key, float duration) {
    // Extracting the entry means that a restored state is used once. With 3 units out and 1.5
    // seconds left, the group waits 1.5 seconds for unit 4, and `Step` then returns to the usual
    // delay.
    const auto restored = dictSpawnEnemyFromSaveData.extract(key);
    if (!restored) return dictSpawnEnemy[key] = {Cooldown(duration), 0};
    return dictSpawnEnemy[key] = {Cooldown(restored.mapped().cooldown.duration), restored.mapped().indexEnemy};
}

void EnemyManager::Update() {
    const GamePlayManager& battle = *GamePlayManager::instance;
    if (battle.isFreezeEnemies.Get() || battle.isPause.Get()) return;
    // A group's callback may start or stop others.
    for (const auto& group : std::vector(runningGroups)) {
        // A group that an earlier one's callback has stopped is still in the copy, so the mark is
        // tested here. A group started by a callback takes its first step in the next frame.
        if (!group->isOver) Step(*group);
    }
    std::erase_if(runningGroups, [](const auto& group) { return group->isOver; });
}

// Releases the group's next unit if its cooldown is over, and otherwise only lets time pass.
void EnemyManager::Step(RunningGroup& group) {
    ObjInfoSpawnEnemy& state = group.landingZoneObject ? group.ownState : dictSpawnEnemy[group.indexGroup];
    const int unitNumber = state.indexEnemy + 1;
    const auto path = GetPath(*group.objCfg, group.spawn_line, unitNumber, group.landingZoneObject);
    if (!group.landingZoneObject) InfoObjectPresenter::instance->SpawnArrowPointSpawnEnemy(path.front().position);
    // The arrow is requested above this return, so it also marks the start of the route while the
    // group waits.
    if (state.cooldown.IsCooling()) return state.cooldown.ReduceCooldownDefaultForGameplay();

    // The state moves on before the unit spawns, so whatever the spawn or the callback sets off
    // finds this unit already counted.
    state.cooldown.Restart(group.spawn_enemy_delay_time);
    state.indexEnemy = unitNumber;
    group.isOver = unitNumber >= group.unit_num;
    auto& nextLayers = GamePlayManager::instance->dictAmountLayer;
    // The start layer is inserted for the first unit of a kind only; later units take the next
    // number. The kind right after `soldier_01` gets 3000, 3001, 3002.
    const int numberLayer = nextLayers.try_emplace(group.unit_type, GetStartLayer(group.unit_type)).first->second++;
    SpawnEnemy({.objCfg = group.objCfg,
                .line = group.spawn_line,
                .indexEnemyOnGroup = unitNumber,
                .numberLayer = numberLayer,
                .inputHp = group.inputHp,
                .moveSpeed = group.moveSpeed,
                .amountStar = group.amountStar},
               path);
    // Runs last, when the final unit is already listed in `enemyObjects`.
    if (group.isOver && group.onEventEndSpawn) group.onEventEndSpawn();
}

EnemyObject& EnemyManager::SpawnEnemy(const EnemySpawn& spawn, const LandingZoneObject* landingZoneObject) {
    return SpawnEnemy(spawn, GetPath(*spawn.objCfg, spawn.line, spawn.indexEnemyOnGroup, landingZoneObject));
}

EnemyObject& EnemyManager::SpawnEnemy(const EnemySpawn& spawn, std::span<const PositionInfo> path) {
    auto& enemy = *poolEnemy.Spawn<EnemyObject>(EnemyPoolKey(spawn.objCfg->index));
    // Must come before the count below, because `OnSpawn` sets `objectIndex`.
    enemy.OnSpawn(path, spawn);
    enemyObjects.emplace_back(enemy);
    IncreaseSpawnEnemy(enemy.objectIndex, 1);
    return enemy;
}

std::span<const PositionInfo> EnemyManager::GetPath(const EnemyConfigItem& objCfg, int line, int indexEnemyOnGroup,
                                                    const LandingZoneObject* landingZoneObject) {
    // Tested first, because a carrier's troops have line -1, which is no line of the map. Aircraft
    // on one airway share a single path, so their unit number is not used.
    if (landingZoneObject) return landingZoneObject->GetPath(indexEnemyOnGroup);
    if (objCfg.IsAir()) return MapController::instance->GetAircraftPath(line);
    return MapController::instance->GetPath(line, indexEnemyOnGroup);
}

// Depends on the order of the enum. `soldier_01` would get 0 and is raised to 1, the third kind
// gets 2 * 3000 = 6000, and a band that reached 24000 would be held at 23999.
int EnemyManager::GetStartLayer(ObjectIndex index) {
    if (index < ObjectIndex::soldier_01 || index > ObjectIndex::tank_05) return airStartLayer;
    const int band = static_cast<int>(index) - static_cast<int>(ObjectIndex::soldier_01);
    return std::clamp(band * sortingBand, 1, airStartLayer - 1);
}

void EnemyManager::DespawnEnemy(EnemyObject& enemy, int amountEnemy) {
    InfoObjectPresenter::instance->DespawnHpEnemy(std::exchange(enemy.hpBar, nullptr).Get());
    // `amountEnemy` is 0 for a killed unit, which `StartKilled` has already counted. The unit is
    // still in `enemyObjects` at this point, but its hit points are 0, so a nested
    // `DespawnAllEnemy` passes over it.
    PlusAmountEnemyDie(enemy.objectIndex, amountEnemy);
    poolEnemy.Despawn(enemy.GetNode());
    EraseFirst(enemyObjects, &enemy);
}

void EnemyManager::DespawnAllEnemy() {
    // The list is emptied first and the marks reach the copy in `Update`, so no stopped group
    // releases another unit in this frame.
    for (const auto& group : std::exchange(runningGroups, {})) group->isOver = true;
    InfoObjectPresenter::instance->DespawnAllHpEnemy();
    // Each removal counts as a death, which can end the wave and come back here.
    const std::vector enemies = enemyObjects;
    for (const Ref<EnemyObject>& enemy : enemies | std::views::reverse) {
        // A nested call may already have removed units that this copy still lists.
        if (enemy->IsLive()) enemy->DespawnEmeny(1);
    }
}

void EnemyManager::PlusAmountEnemyDie(ObjectIndex index, int val) {
    // The count by kind goes first, so that an observer of `amountDieEnemy` reads both counts up
    // to date.
    dictAmountDieEnemyOnWave[index] += val;
    amountDieEnemy.Add(val);
}

void EnemyManager::ResetAmountDieEnemy() {
    amountDieEnemy.Set(0);
    dictAmountDieEnemyOnWave.clear();
}

// Units are listed in order of arrival, so this is the one of its kind that has been in play
// longest.
EnemyObject* EnemyManager::GetFirstEnemyObject(ObjectIndex index) const {
    const auto found =
        std::ranges::find(enemyObjects, index, [](const Ref<EnemyObject>& enemy) { return enemy->objectIndex; });
    return found == enemyObjects.end() ? nullptr : found->Get();
}

// A kind without an entry gets default placements. It returns a copy because that fallback has no
// lasting home.
EffectEnemyConfig::EffectEnemyObject EnemyManager::PlacementsOf(const EnemyConfigItem& objCfg) const {
    const auto* entry = effectEnemyConfig.GetEffectEnemyObject(objCfg.index);
    return entry ? *entry : EffectEnemyConfig::EffectEnemyObject{};
}

Node& EnemyManager::SpawnVfxRust(Node& parentEffect, const EnemyConfigItem& objCfg) const {
    return Wear(objCfg.IsAir() ? templateRust : templateRustOnRoad, parentEffect, PlacementsOf(objCfg).effectRust,
                objCfg);
}

Node& EnemyManager::SpawnVfxStun(Node& parentEffect, const EnemyConfigItem& objCfg) const {
    return Wear(templateStun, parentEffect, PlacementsOf(objCfg).efectStun, objCfg);
}

Node& EnemyManager::SpawnVfxSpeedDebuff(Node& parentEffect, const EnemyConfigItem& objCfg) const {
    return Wear(templateDebuff, parentEffect, PlacementsOf(objCfg).effectDebuff, objCfg);
}

StarStrongEnemy& EnemyManager::SpawnStarStrongEnemy(Node& parentEffect, const EnemyConfigItem& objCfg,
                                                    int numberLayer) const {
    auto& badge = Instantiate(templateStar, parentEffect).Require<StarStrongEnemy>();
    badge.GetNode().SetLocalPosition(GetPosStarOnEnemy(objCfg));
    // The cap keeps high numbers within the limit: 3000 gives 3010, but 32755 gives 32760.
    badge.SetLayer(std::min(numberLayer + EnemyObject::starSortingOffset, EnemyObject::maxSortingOrder),
                   objCfg.IsAir());
    return badge;
}

Vec2 EnemyManager::GetPosStarOnEnemy(const EnemyConfigItem& objCfg) const {
    return {0, PlacementsOf(objCfg).posStar};
}

}  // namespace redoubt
