/*
 * Answers whether turrets, stats, skill cards and battle items are open by combining config rows
 * with live state from the tower, upgrade, stage and skill card controllers. An object's slot is
 * first turned into an unlock condition, which is then taken as already met, as a turret to own or
 * as a stat level to reach. Skill card conditions become streams, and the immediate test reads
 * those same streams, so the two forms agree. The only state held here is a pair of constant
 * observables for conditions that ask for nothing.
 */
#include "player/controllers/condition_controller.h"

#include "config/config_manager.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/skill_card_configs.h"
#include "config/tables/stage_config.h"
#include "config/tables/unlock_configs.h"
#include "engine/core/global.h"
#include "player/controllers/required.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/tower_controller.h"
#include "player/controllers/upgrade_controller.h"
#include "player/models/stage_model.h"

namespace redoubt {

namespace {

using CardCondition = SkillCardConfigItem::ConditionnObject;

// Both are handed out by reference and shared by all callers, so setting either would change the
// answer for every condition that relies on it.
Global<Observable<bool>> alwaysTrue{true};
Global<Observable<int>> alwaysZero;

const ItemUnlockConfigItem* ItemRow(ObjectIndex item) {
    return ConfigManager::GetConfig<ItemUnlockConfig>().GetObj(item);
}

// The null test comes first, so the result of a failed lookup can be passed straight in.
bool NeedsStage(const ItemUnlockConfigItem* row) {
    return row && row->condition == ItemConditionType::clear_stage;
}

// The `required` text names a card in one case and a turret in the other, so it is parsed only
// inside the case that knows which. Types other than these two count as met.
Stream<bool> IsMetRx(const CardCondition& condition) {
    const auto required = condition.unlock_condition_required;
    switch (condition.unlock_condition) {
        case SkillCardConditionType::buy_card:
            // With a needed value of 3, level 2 gives false and level 3 gives true. The value is
            // copied into the lambda, so the stream does not depend on the `condition` reference
            // later.
            return From(SkillCardController::GetSkillCardLeveRx(GetSkillCardIndex(required)))
                .Select([needed = condition.unlock_condition_value](int level) { return level >= needed; });
        case SkillCardConditionType::unlock: return From(TowerController::GetUnlockTower(GetObjectIndex(required)));
        default: return From(*alwaysTrue);
    }
}

// Takes the stream's current value, which arrives during `Subscribe`. `End` then closes the
// subscription, since the lambda holds a reference to a local that is about to go.
bool IsMet(const CardCondition& condition) {
    bool isMet = false;
    IsMetRx(condition).Subscribe([&](bool value) { isMet = value; }).End();
    return isMet;
}

}  // namespace

UnlockConditionType ConditionController::GetUnlockConditionType(ObjectIndex index, int slot) {
    const auto* row = ConfigManager::GetConfig<ObjectsUnlockConfig>().GetItem(index);
    // The object must have an unlock row. A negative slot becomes a huge index in the cast, so
    // `at` throws for it just as it does for one past the end.
    return Required(row, "unlock row", index).unlockConditions.at(static_cast<std::size_t>(slot));
}

// The order of the tests matters: only a condition that is neither always met nor about a turret
// names a stat whose level can be read. One level in that stat is enough.
bool ConditionController::IsPassCondition(ObjectType type, ObjectIndex index, int slot) {
    const UnlockConditionType condition = GetUnlockConditionType(index, slot);
    if (IsAutoPassCondition(condition)) return true;
    if (IsUseUnlockTower(condition)) return GetConditionUnlockTower(condition).Get();
    return GetCondition(type, index, condition).Get() > 0;
}

bool ConditionController::IsAutoPassCondition(UnlockConditionType condition) {
    // Rests on the order of the enum: whatever value lies between `none` and `unlocked` passes, so
    // a new value placed there would pass too.
    return condition >= UnlockConditionType::none && condition <= UnlockConditionType::unlocked;
}

bool ConditionController::IsAutoPassCondition(ObjectIndex index, int slot) {
    return IsAutoPassCondition(GetUnlockConditionType(index, slot));
}

bool ConditionController::IsUseUnlockTower(UnlockConditionType condition) {
    return GetIndexCondition(condition) != ObjectIndex::none;
}

bool ConditionController::IsUseUnlockTower(ObjectIndex index, int slot) {
    return IsUseUnlockTower(GetUnlockConditionType(index, slot));
}

const Observable<bool>& ConditionController::GetConditionUnlockTower(UnlockConditionType condition) {
    // The test keeps `GetUnlockTower` from being asked about `ObjectIndex::none`.
    return IsUseUnlockTower(condition) ? TowerController::GetUnlockTower(GetIndexCondition(condition)) : *alwaysTrue;
}

const Observable<int>& ConditionController::GetCondition(ObjectType type, const ObjectsUpgradeConfigItem& row,
                                                         UnlockConditionType condition) {
    if (IsAutoPassCondition(condition)) return *alwaysZero;
    // The condition gives only the position of a stat. The object's own row says which type sits
    // there, so one condition can mean different stats on different objects.
    const UpgradeType stat = row.GetStatUpgrade(0, GetIndexUpgrade(condition)).type;
    return Required(UpgradeController::GetLevelUpgradeRx(type, row.index, stat), "level", stat);
}

const Observable<int>& ConditionController::GetCondition(ObjectType type, ObjectIndex index,
                                                         UnlockConditionType condition) {
    // The upgrade row is looked up only when the condition needs it.
    return IsAutoPassCondition(condition) ? *alwaysZero
                                          : GetCondition(type, UpgradeController::GetUpgradeRow(index), condition);
}

const Observable<int>& ConditionController::GetCondition(ObjectType type, const ObjectsUpgradeConfigItem& row,
                                                         int slot) {
    return GetCondition(type, row, GetUnlockConditionType(row.index, slot));
}

const Observable<int>& ConditionController::GetCondition(ObjectType type, ObjectIndex index, int slot) {
    return GetCondition(type, index, GetUnlockConditionType(index, slot));
}

bool ConditionController::IsPassConditionStage(ObjectIndex index, UpgradeType stat) {
    // `none` stands for the purchase of the turret itself, which is the one case that depends on
    // the stage.
    if (stat != UpgradeType::none) return true;
    const int newest = StageController::GetStageMaxUnock(GameModeType::normal);
    const auto* row = ConfigManager::GetConfig<StageConfig>().GetStage(GameModeType::normal, newest);
    // A newest stage without a config row allows no turret.
    return row && row->IsHasTurret(index);
}

int ConditionController::GetFirstStageHasTurret(ObjectIndex index) {
    // Takes the first match in the order in which `GetAllStage` lists the rows, so that order
    // decides the answer.
    for (const auto* row : ConfigManager::GetConfig<StageConfig>().GetAllStage(GameModeType::normal)) {
        if (row->IsHasTurret(index)) return row->stage;
    }
    return -1;
}

bool ConditionController::IsPassSkillCardCondition(const SkillCardConfigItem& card) {
    // `all_of` is true for an empty list, so a card without conditions passes, as it does in the
    // stream form.
    return std::ranges::all_of(card.lCondition, IsMet);
}

std::vector<Stream<bool>> ConditionController::GetListConditionRx(const SkillCardConfigItem& card) {
    std::vector<Stream<bool>> conditions;
    for (const CardCondition& condition : card.lCondition) conditions.push_back(IsMetRx(condition));
    if (conditions.empty()) conditions.push_back(From(*alwaysTrue));
    return conditions;
}

Stream<bool> ConditionController::IsPassConditionUnlockSkillCardRx(const SkillCardConfigItem& card) {
    // Starts from true and joins the conditions one by one: for true, false, true the running
    // result is true, false, false.
    Stream<bool> areAllMet = From(*alwaysTrue);
    for (const Stream<bool>& condition : GetListConditionRx(card))
        areAllMet = CombineLatest(areAllMet, condition, std::logical_and<bool>());
    // A change that leaves the overall answer as it was is not passed on, such as a card going
    // from level 3 to 4 when 3 was needed.
    return areAllMet.DistinctUntilChanged();
}

bool ConditionController::IsPassItemCondition(ObjectIndex item) {
    return IsPassItemCondition(ItemRow(item));
}

bool ConditionController::IsPassItemCondition(const ItemUnlockConfigItem* row) {
    return !NeedsStage(row) || StageController::IsClearStage(row->condition_value);
}

int ConditionController::GetValueCondition(ObjectIndex item) {
    return GetValueCondition(ItemRow(item));
}

int ConditionController::GetValueCondition(const ItemUnlockConfigItem* row) {
    // The condition type is not looked at, so a row that needs no stage still returns its value.
    return row ? row->condition_value : -1;
}

std::optional<Stream<Unit>> ConditionController::GetItemCondition(ObjectIndex item) {
    return GetItemCondition(ItemRow(item));
}

std::optional<Stream<Unit>> ConditionController::GetItemCondition(const ItemUnlockConfigItem* row) {
    if (!NeedsStage(row)) return std::nullopt;
    // The signal follows the number of stage records and carries no verdict; the subscriber has to
    // ask for that itself.
    return AnyOf(GetPlayerModel<StageModel>().lStage.CountRx());
}

}  // namespace redoubt
