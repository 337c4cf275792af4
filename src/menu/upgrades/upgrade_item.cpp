/*
 * Answers what a node of the upgrade tree costs, shows and needs by combining the config tables
 * with the player's progress. An item holds only its type, index and stat, so each answer is
 * looked up afresh and copies cannot go stale. Whether there is a stat decides most paths: stats
 * have levels, objects are bought once. Changes gathers the streams after which a view should ask
 * again.
 */
#include "menu/upgrades/upgrade_item.h"

#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/turret_config.h"
#include "framework/assets/asset_manager.h"
#include "menu/upgrades/details_panel.h"
#include "player/controllers/condition_controller.h"
#include "player/controllers/required.h"
#include "player/controllers/tower_controller.h"
#include "player/controllers/upgrade_controller.h"
#include "player/models/stage_model.h"
#include "player/saves/player_model_manager.h"
#include "widgets/localization/localize_helper.h"

namespace redoubt {
namespace {

// IsOpen and ConditionOf both take the slot from here, so the check, the stream and the text speak
// of the same condition.
int ConditionSlot(const UpgradeItem& item) {
    return UpgradeController::GetIndexUpgradeToCondition(item.index, item.stat);
}

UnlockConditionType ConditionOf(const UpgradeItem& item) {
    return ConditionController::GetUnlockConditionType(item.index, ConditionSlot(item));
}

// These two stats have a critical chance that grows with the level, so they need more numbers in
// their text and share a picture.
bool IsBlastDamage(const UpgradeItem& item) {
    return item.stat == UpgradeType::damage &&
           (item.index == ObjectIndex::mine || item.index == ObjectIndex::sonic_strike);
}

// The numbers are positional: for the three attacking types the critical chance comes first and
// the critical damage second. Only the chance depends on the turret's level. Types without a case
// give an empty list.
TextParams TurretNumbers(const UpgradeItem& item) {
    const GeneralConfig& general = ConfigManager::GetConfig<GeneralConfig>();
    const auto& row = Required(ConfigManager::GetConfig<TurretConfig>().GetObj(item.index), "turret row", item.index);
    const int level = GetLevelTower(item.index);
    switch (item.type) {
        case ObjectType::machine_gun_tower:
            return {general.GetCriticleChanceMachine(level), general.GetCriticleDmgMachine(true)};
        case ObjectType::cannon_tower:
            return {general.GetCriticleChanceCannon(level), general.GetCriticleDmgCannon(true)};
        case ObjectType::sniper_tower:
            return {general.GetCriticleChanceSniper(level), general.GetCriticleDmgSniper(true)};
        case ObjectType::time_warping_tower: return {row.valueDecreaseSpeed()};
        case ObjectType::radar_tower: return {row.valueIncreaseAttack()};
        default: return {};
    }
}

TextParams StatNumbers(const UpgradeItem& item) {
    // At level 2 of 5 this pairs the values of levels 2 and 3. At level 5 there is no next value,
    // and `valueAt` is not asked for a level past the last.
    const auto progress = [&item](auto valueAt, std::string_view unit) {
        const int level = item.Level();
        return ProgressText(valueAt(level), item.IsDone() ? std::nullopt : std::optional(valueAt(level + 1)), unit);
    };
    const auto statAt = [&item](int level) {
        return UpgradeController::GetUpgradeRow(item.index).GetStatUpgrade(level, item.stat);
    };
    // The teleport's stat is a plain number of seconds, while the others are read as percentages.
    if (item.index == ObjectIndex::teleport) return {progress([&](int level) { return statAt(level).value; }, "s")};

    const std::string bonus = progress([&](int level) { return statAt(level).valuePrecent(); }, "%");
    if (!IsBlastDamage(item)) return {bonus};

    const GeneralConfig& general = ConfigManager::GetConfig<GeneralConfig>();
    if (item.index == ObjectIndex::mine) {
        // Four numbers in fixed order: bonus, critical chance, least and greatest critical damage.
        // Only the first two show progress, as the damage range does not depend on the level.
        return {bonus, progress([&](int level) { return general.GetCriticleChanceMine(level); }, "%"),
                general.GetCriticleDmgMineMin(true), general.GetCriticleDmgMineMax(true)};
    }
    return {bonus, progress([&](int level) { return general.GetCriticleChanceSonicStrike(level); }, "%"),
            general.GetCriticleDmgSonicStrikeMin(true), general.GetCriticleDmgSonicStrikeMax(true)};
}

}  // namespace

int UpgradeItem::Level() const {
    return UpgradeController::GetLevelUpgrade(type, index, stat);
}

int UpgradeItem::MaxLevel() const {
    return IsStat() ? UpgradeController::GetUpgradeRow(index).lvMax : 0;
}

int UpgradeItem::Cost() const {
    // The price is looked up by the level already reached, not by the one being bought.
    return UpgradeController::GetCost(type, index, stat, Level());
}

bool UpgradeItem::IsOpen() const {
    // Both checks have to pass: the item's own condition, and the one on stages.
    return ConditionController::IsPassCondition(type, index, ConditionSlot(*this)) &&
           ConditionController::IsPassConditionStage(index, stat);
}

bool UpgradeItem::IsDone() const {
    // Level 5 of 5 is done, and so is a level above the maximum. An object has no levels, so its
    // purchase is asked for instead.
    return IsStat() ? Level() >= MaxLevel() : UpgradeController::IsBuyed(type, index, stat);
}

Stream<Unit> UpgradeItem::Changes() const {
    const Observable<int>& stageCount = GetPlayerModel<StageModel>().lStage.CountRx();
    // Own progress is the level for a stat and the unlocking for an object. The stage count joins
    // both, because IsOpen also depends on stages.
    const Stream<Unit> own =
        IsStat() ? AnyOf(Required(UpgradeController::GetLevelUpgradeRx(type, index, stat), "level", stat), stageCount)
                 : AnyOf(TowerController::GetUnlockTower(index), stageCount);
    const UnlockConditionType condition = ConditionOf(*this);
    // A condition that waits for another turret is followed through that turret's unlocking. Other
    // conditions are followed for stats only; an object then relies on its own unlocking and the
    // stage count.
    if (ConditionController::IsUseUnlockTower(condition))
        return AnyOf(own, ConditionController::GetConditionUnlockTower(condition));
    return IsStat() ? AnyOf(own, ConditionController::GetCondition(type, index, condition)) : own;
}

Sprite UpgradeItem::Picture() const {
    // Abilities have to be caught first: they have no stat either, and the next line would look
    // for a turret icon.
    if (!IsForSale()) return AssetManager::LoadAbilityIcon(EnumName(index));
    if (!IsStat()) return AssetManager::LoadIconTurret(index);
    // The teleport has one picture whatever the stat, and the damage of `sonic_strike` borrows
    // that of the mine. Other stats use their enum name, so a new one needs a sprite of that name.
    const std::string name = index == ObjectIndex::teleport ? "time_1" : IsBlastDamage(*this) ? "mine" : EnumName(stat);
    return AssetManager::LoadSprite("ui-sprite/tower-stat", name);
}

std::string UpgradeItem::NameKey() const {
    return IsStat() ? LocalizeHelper::GetNameUpgrade(stat, index) : LocalizeHelper::GetNameWithIndex(index, type);
}

LocalizedParameter UpgradeItem::Description() const {
    if (IsStat()) return {LocalizeHelper::GetDesUpgrade(stat, index), StatNumbers(*this)};
    // Only turrets have numbers to fill in; an ability's text gets an empty list.
    return {LocalizeHelper::GetDesWithIndex(index, type), IsTower(type) ? TurretNumbers(*this) : TextParams{}};
}

LocalizedParameter UpgradeItem::Condition() const {
    // A turret that first appears in stage 8 asks for stage 7 to be cleared.
    const int stageToClear = ConditionController::GetFirstStageHasTurret(index) - 1;
    const ObjectIndex needed = GetIndexCondition(ConditionOf(*this));
    if (needed == ObjectIndex::none) return {"uitext_unlock_turret_condition_clear_stage", {stageToClear}};
    // The needed turret's name is passed as a localized parameter of its own, looked up under this
    // item's type.
    return {"uitext_unlock_turret_condition_clear_stage_and_purchase",
            {stageToClear, LocalizedParameter{LocalizeHelper::GetNameWithIndex(needed, type), {}}}};
}

}  // namespace redoubt
