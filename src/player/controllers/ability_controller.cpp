/*
 * Keeps the stocks of consumable abilities and the levels of teleport, mine and sonic strike. A
 * stock is looked up in the running battle first and in the saved model second, and changes go to
 * whichever was found. Levels live in the saved model only. Callers get the observables
 * themselves, so the interface can follow a value, while changes made through the controller also
 * save the model where saved data is involved.
 */
#include "player/controllers/ability_controller.h"

#include "engine/core/log.h"
#include "engine/core/port.h"
#include "player/controllers/required.h"
#include "player/controllers/statistic_controller.h"
#include "player/models/ability_model.h"
#include "player/models/records.h"
#include "player/ports/analytics.h"
#include "player/ports/running_battle.h"

namespace redoubt {

namespace {

AbilityModel& Model() {
    return GetPlayerModel<AbilityModel>();
}

RunningBattlePort& Battle() {
    return Port<RunningBattlePort>::Get();
}

// Null for an ability that has no counter in the saved model. A new consumable needs a case here,
// or it will have a stock only in battles that supply one.
Observable<EncryptInt>* SavedStock(AbilityIndex ability) {
    AbilityModel& model = Model();
    switch (ability) {
        case AbilityIndex::emp_bomb: return &model.abilityEmpBombCount;
        case AbilityIndex::gas: return &model.abilityGasCount;
        case AbilityIndex::hammer: return &model.abilityHammerCount;
        case AbilityIndex::change_turret: return &model.abilityChangeTowerCount;
        case AbilityIndex::hero: return &model.abilityHeroCount;
        case AbilityIndex::move_turret: return &model.abilityMoveTowerCount;
        case AbilityIndex::barricade: return &model.abilityBarricadeCount;
        case AbilityIndex::balloon: return &model.abilityBalloonCount;
        case AbilityIndex::tetempest: return &model.abilityTempestCount;
        default: return nullptr;
    }
}

Observable<EncryptInt>& RequiredStock(AbilityIndex ability) {
    return Required(AbilityController::GetCount(ability), "stock", ability);
}

// These abilities have a level for damage and one for range; any other stat yields null.
Observable<int>* LevelOf(AbilityMine& ability, UpgradeType stat) {
    if (stat == UpgradeType::damage) return &ability.lvDamageRx;
    if (stat == UpgradeType::attack_range) return &ability.lvRangeRx;
    return nullptr;
}

Observable<int>& RequiredLevel(ObjectIndex index, UpgradeType stat) {
    return Required(AbilityController::GetLevel(index, stat), "ability level", stat);
}

/// Returns the new level.
int RaiseLevel(ObjectIndex index, UpgradeType stat, int levels) {
    // GetLevel picks the observable, so raising and setting reach the same field for the same
    // index and stat.
    Observable<int>& level = RequiredLevel(index, stat);
    Increase(level, levels);
    // Saved after the increase, so that the new level is what gets stored.
    Model().Save();
    return level.Get();
}

}  // namespace

// A battle with its own stock hides the saved one. If the battle holds 2 hammers and the model 5,
// callers see and change the 2, and the 5 stay as they are.
Observable<EncryptInt>* AbilityController::GetCount(AbilityIndex ability) {
    Observable<EncryptInt>* battleStock = Battle().GetItemAbility(ability);
    return battleStock ? battleStock : SavedStock(ability);
}

bool AbilityController::IsAllowSelectAbility(AbilityIndex ability) {
    return RequiredStock(ability).Get() > 0;
}

void AbilityController::AddAbility(AbilityIndex ability, int count) {
    if (Battle().GetItemAbility(ability)) return AddAbilityRandom(ability, count);
    // The battle has no stock of its own at this point, so this resolves to the saved counter.
    Increase(RequiredStock(ability), count);
    Model().Save();
}

void AbilityController::SubAbility(AbilityIndex ability, int count) {
    // A battle's own stock is reduced without the statistic, the battle's usage records or a save;
    // those belong to the saved stock only.
    if (Battle().GetItemAbility(ability)) return SubAbilityRandom(ability, count);
    Observable<EncryptInt>& stock = RequiredStock(ability);
    StatisticController::AddStatistic(StatisticType::item_used, count);
    // The battle is told of the use as well: taking 1 from a saved stock of 3 reports 1 and leaves
    // 2.
    Battle().AddAbilityUsed(ability, count);
    Battle().RecordWaveHighAbilityUsed(ability, count);
    Increase(stock, -count);
    Model().Save();
}

// Replaces the count of whichever stock is in effect, where AddAbility adds to it.
void AbilityController::SetAbility(AbilityIndex ability, int count) {
    RequiredStock(ability).Set(count);
    Model().Save();
}

// Works on the battle's stock alone: it does not fall back to the saved counter, and it saves
// nothing.
void AbilityController::AddAbilityRandom(AbilityIndex ability, int count) {
    Increase(Required(Battle().GetItemAbility(ability), "random-mode stock", ability), count);
}

void AbilityController::SubAbilityRandom(AbilityIndex ability, int count) {
    // Taking 2 is adding -2, so both directions share the same lookup.
    AddAbilityRandom(ability, -count);
}

AbilityTeleport& AbilityController::GetAbilityTeleport() {
    return Model().abilityTeleport;
}

AbilityMine& AbilityController::GetAbilityMine() {
    return Model().abilityMine;
}

AbilityMine& AbilityController::GetAbilitySonicStrike() {
    return Model().abilitySonicStrike;
}

// The stat matters for sonic strike and mine only. Every other index gets the single teleport
// level, so callers must pass an index that has a level here.
Observable<int>* AbilityController::GetLevel(ObjectIndex index, UpgradeType stat) {
    if (index == ObjectIndex::sonic_strike) return GetLevelAbilitySonicStrike(stat);
    if (index == ObjectIndex::mine) return GetLevelAbilityMine(stat);
    return &GetLevelAbilityTeleport();
}

Observable<int>& AbilityController::GetLevelAbilityTeleport() {
    return GetAbilityTeleport().levelDurationRx;
}

Observable<int>* AbilityController::GetLevelAbilityMine(UpgradeType stat) {
    return LevelOf(GetAbilityMine(), stat);
}

Observable<int>* AbilityController::GetLevelAbilitySonicStrike(UpgradeType stat) {
    Observable<int>* level = LevelOf(GetAbilitySonicStrike(), stat);
    // Logged here because the caller only gets a null, which does not say which stat was asked
    // for.
    if (!level) Log::Error("[SONIC_STRIKE] {} is mission", EnumName(stat));
    return level;
}

// Unlike the three methods that follow, this one also reports the level reached to analytics:
// raising level 3 by 2 reports 5, not 2.
void AbilityController::UpgradeAbility(ObjectIndex index, UpgradeType stat, int levels, const std::string& logId) {
    const int level = RaiseLevel(index, stat, levels);
    Port<AnalyticsPort>::Get().LogEventAchievement(index, stat, level, logId);
}

void AbilityController::UpgradeAbilityTeleport(int levels) {
    // Teleport has one level, so activity_time does not choose between fields; it only completes
    // the call.
    RaiseLevel(ObjectIndex::teleport, UpgradeType::activity_time, levels);
}

void AbilityController::UpgradeAbilityMine(UpgradeType stat, int levels) {
    RaiseLevel(ObjectIndex::mine, stat, levels);
}

void AbilityController::UpgradeAbilitySonicStrike(UpgradeType stat, int levels) {
    RaiseLevel(ObjectIndex::sonic_strike, stat, levels);
}

// Sets a level outright, with no report to analytics. The three setters below come through here,
// so their changes are saved too.
void AbilityController::SetAbilityCooldown(ObjectIndex index, UpgradeType stat, int level) {
    RequiredLevel(index, stat).Set(level);
    Model().Save();
}

void AbilityController::SetAbilityTeleport(int level) {
    SetAbilityCooldown(ObjectIndex::teleport, UpgradeType::activity_time, level);
}

void AbilityController::SetAbilityMine(UpgradeType stat, int level) {
    SetAbilityCooldown(ObjectIndex::mine, stat, level);
}

void AbilityController::SetAbilitySonicStrike(UpgradeType stat, int level) {
    SetAbilityCooldown(ObjectIndex::sonic_strike, stat, level);
}

}  // namespace redoubt
