/*
 * Answers whether a red dot belongs on an upgrade step, an upgrade tab or a skill card. A tab is
 * lit when at least one of its objects has a lit step, so tab answers are built from the same step
 * test that single items use. Nothing is cached here: each call asks the condition, price and
 * level controllers again.
 */
#include "player/badges/reddot_controller.h"

#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/skill_card_configs.h"
#include "config/tables/turret_config.h"
#include "player/controllers/condition_controller.h"
#include "player/controllers/required.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/upgrade_controller.h"

namespace redoubt {

namespace {

const ObjectsUpgradeConfigItem* UpgradeRow(ObjectIndex index) {
    return ConfigManager::GetConfig<ObjectsUpgradeConfig>().GetObj(index);
}

// With stat none, or for an object without an upgrade row, done means bought. Otherwise it means
// that this stat has reached its top level.
bool IsStepDone(ObjectType type, ObjectIndex index, UpgradeType stat) {
    const auto* row = stat == UpgradeType::none ? nullptr : UpgradeRow(index);
    return row ? UpgradeController::IsMaxLv(type, *row, stat) : UpgradeController::IsBuyed(type, index, stat);
}

// Tries the purchase of the object itself first, as stat none, and then the stats in its upgrade
// row. An object without a row can be lit by its purchase alone.
bool IsAnyStepLit(ObjectType type, ObjectIndex index) {
    const auto isLit = [&](UpgradeType stat) { return ReddotController::IsEnableReddotItemUpgrade(type, index, stat); };
    if (isLit(UpgradeType::none)) return true;
    const auto* row = UpgradeRow(index);
    return row && std::ranges::any_of(row->GetListUpgrade(0), isLit, &ObjectsUpgradeConfigItem::UpgradeCost::type);
}

template <class Table>
bool IsTabLit(ObjectType type) {
    return std::ranges::any_of(ConfigManager::GetConfig<Table>().GetAllObjectIndex(type),
                               [&](ObjectIndex index) { return IsAnyStepLit(type, index); });
}

}  // namespace

bool ReddotController::IsEnableReddotItemUpgrade(ObjectType type, ObjectIndex index, UpgradeType stat) {
    // Support abilities have no purchase step to light, so they reach a tab's dot through their
    // stats only.
    if (type == ObjectType::support_ability && stat == UpgradeType::none) return false;
    // All four must hold: the object's condition, the stage condition, enough to pay with, and a
    // step that is not yet done.
    return ConditionController::IsPassCondition(type, index,
                                                UpgradeController::GetIndexUpgradeToCondition(index, stat)) &&
           ConditionController::IsPassConditionStage(index, stat) && UpgradeController::IsCanBuy(type, index, stat) &&
           !IsStepDone(type, index, stat);
}

bool ReddotController::IsEnableReddotTabUpgrade(ObjectType type) {
    return IsTower(type) ? IsEnableTurretReddotTabUpgrade(type) : IsEnableAbilityReddotTabUpgrade(type);
}

bool ReddotController::IsEnableTurretReddotTabUpgrade(ObjectType type) {
    return IsTabLit<TurretConfig>(type);
}

bool ReddotController::IsEnableAbilityReddotTabUpgrade(ObjectType type) {
    return IsTabLit<AbilityConfig>(type);
}

bool ReddotController::IsEnableReddotTabSkillCard(const SkillCardConfigItem& card) {
    const int level = SkillCardController::GetSkillCardLevel(card.index);
    // The level must be below the top one: if that is 5, a card at level 4 can be lit and a card
    // at level 5 cannot, however much the player owns.
    return ConditionController::IsPassSkillCardCondition(card) && SkillCardController::IsCanBuy(card, level) &&
           level < ConfigManager::GetConfig<SkillCardUpgradeConfig>().GetLevelMax(card.index);
}

bool ReddotController::IsEnableReddotTabSkillCard(SkillCardIndex card) {
    return IsEnableReddotTabSkillCard(
        Required(ConfigManager::GetConfig<SkillCardConfig>().GetSkillCard(card), "skill card", card));
}

}  // namespace redoubt
