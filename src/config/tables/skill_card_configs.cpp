/*
 * Streams the three skill card tables (place in the tree, effects, upgrade levels) and answers
 * queries on them. The tables share the card's `index` as key, and a look-up by card takes the
 * first enabled row through `IsEnabledRowOf`. Plain look-ups return null when nothing matches; the
 * queries that need a row or level pass that pointer through `RequiredCard` or `LevelOf`, which
 * throw instead.
 */
#include "config/tables/skill_card_configs.h"

#include "config/tables/row_tools.h"

namespace redoubt {

namespace {

// The lambda is generic because three row types use it; each needs `isActive()` and `index`. It
// captures the card by value, since it outlives this function's parameter.
auto IsEnabledRowOf(SkillCardIndex card) {
    return [card](const auto& row) { return row.isActive() && row.index == card; };
}

template <class Row>
const Row& RequiredCard(const Row* row, SkillCardIndex card) {
    return Required(row, "the skill card {} has no enabled row", EnumName(card));
}

// Shared by the cost and value queries, so that a missing level is reported in the same way by
// each of them.
const SkillCardUpgradeConfigItem::SkillCardUpgrade& LevelOf(const SkillCardUpgradeConfigItem& card, int level) {
    return Required(card.GetSkillCardUpgrade(level), "{} has no level {}", EnumName(card.index), level);
}

}  // namespace

void SkillCardConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, type, card_line);
    for (auto& [kind, required, value] : conditionObjects) stream.ReadOrWrite(kind, required, value);
    stream.ReadOrWrite(output_csv_data);

    if (!stream.IsReading()) return;
    // The required object decides whether a slot is in use, not the kind of condition: a slot of
    // kind `unlocked` that requires `none` is dropped too.
    lCondition = SlotsInUse(conditionObjects, &ConditionnObject::unlock_condition_required,
                            SkillCardUnlockConditionRequired::none);
}

// Works on `lCondition`, so unused slots do not matter. Two conditions make the card not owned,
// even if both are of kind `unlocked`.
bool SkillCardConfigItem::IsItemsSkillCardOwned() const {
    return lCondition.empty() ||
           (lCondition.size() == 1 && lCondition[0].unlock_condition == SkillCardConditionType::unlocked);
}

const SkillCardConfigItem* SkillCardConfig::GetSkillCard(SkillCardIndex card) const {
    return First(IsEnabledRowOf(card));
}

SkillCardConfig::Rows SkillCardConfig::GetItemsSkillCardNonOwned() const {
    return All([](const SkillCardConfigItem& row) { return row.isActive() && !row.IsItemsSkillCardOwned(); });
}

int SkillCardConfig::GetCountGroup() const {
    int highest = 1;
    for (const SkillCardConfigItem* row : GetAllSkillCard()) highest = std::max(highest, row->card_line);
    return highest;
}

SkillCardConfig::Rows SkillCardConfig::GetListSkillCardInGroup(int group) const {
    return All([group](const SkillCardConfigItem& row) { return row.isActive() && row.card_line == group; });
}

int SkillCardConfig::GetGroupFromSkillCard(SkillCardIndex card) const {
    return RequiredCard(GetSkillCard(card), card).card_line;
}

// First means first in table order. `front()` has an element to return, because
// `GetGroupFromSkillCard` has already thrown for a card without an enabled row, and otherwise the
// group holds at least the card itself.
bool SkillCardConfig::IsSkillCardFirstInGroup(SkillCardIndex card) const {
    return GetListSkillCardInGroup(GetGroupFromSkillCard(card)).front()->index == card;
}

void SkillCardBuffTargetConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index);
    // The targets are streamed one by one between the type and the value, which fixes the column
    // order of each effect.
    for (Buff& buff : buffs) {
        stream.ReadOrWrite(buff.buff_type);
        for (SkillCardBuffTarget& target : buff.buff_target) stream.ReadOrWrite(target);
        stream.ReadOrWrite(buff.buff_type_value_int, buff.buff_type_calc_type, buff.buff_type_duration_time);
    }
    stream.ReadOrWrite(output_csv_data);

    if (stream.IsReading()) lBuff = SlotsInUse(buffs, &Buff::buff_type, SkillCardBuffType::none);
}

SkillCardBuffTargetConfigItem::Buff SkillCardBuffTargetConfigItem::GetBuff(SkillCardBuffType type) const {
    const Buff* buff = FindBy(lBuff, &Buff::buff_type, type);
    return buff ? *buff : Buff{};
}

// `GetBuff` returns a copy that lives only until the end of this statement; `SlotsWhere` copies
// the targets out before then. For a type that the card lacks, all targets are `none` and the list
// is empty.
std::vector<SkillCardBuffTarget> SkillCardBuffTargetConfigItem::GetListBuffTarget(SkillCardBuffType type) const {
    return SlotsWhere(GetBuff(type).buff_target,
                      [](SkillCardBuffTarget target) { return target != SkillCardBuffTarget::none; });
}

// Unused target slots hold `none`, so without the first test a query for `none` would match them.
bool SkillCardBuffTargetConfigItem::IsHaveBuffTarget(SkillCardBuffType type, SkillCardBuffTarget target) const {
    return target != SkillCardBuffTarget::none && std::ranges::count(GetBuff(type).buff_target, target) > 0;
}

const SkillCardBuffTargetConfigItem* SkillCardBuffTargetConfig::GetSkillCardBuffTargetConfigItem(
    SkillCardIndex card) const {
    return First(IsEnabledRowOf(card));
}

SkillCardBuffTargetConfig::Rows SkillCardBuffTargetConfig::GetListSkillCard(SkillCardBuffType type,
                                                                            SkillCardBuffTarget target) const {
    return All(
        [&](const SkillCardBuffTargetConfigItem& row) { return row.isActive() && row.IsHaveBuffTarget(type, target); });
}

double SkillCardUpgradeConfigItem::UpgradeValue::valuePrecent() const {
    return FactorAsPercent(value);
}

void SkillCardUpgradeConfigItem::SkillCardUpgrade::ReadOrWrite(IFileStream& stream, int) {
    stream.ReadOrWrite(level, skill_card_upgrade_star_cost, skill_card_upgrade_gold_cost);
    for (auto& [type, value] : cost_upgrades) stream.ReadOrWrite(type, value);
}

void SkillCardUpgradeConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, skillCardUpgrades, output_csv_data);
}

const SkillCardUpgradeConfigItem::SkillCardUpgrade* SkillCardUpgradeConfigItem::GetSkillCardUpgrade(int level) const {
    return FindBy(skillCardUpgrades, &SkillCardUpgrade::level, level);
}

int SkillCardUpgradeConfigItem::GetStarUsedUpgrade(int level) const {
    return LevelOf(*this, level).skill_card_upgrade_star_cost;
}

int SkillCardUpgradeConfigItem::GetGoldUsedUpgrade(int level) const {
    return LevelOf(*this, level).skill_card_upgrade_gold_cost;
}

// Takes the last level in list order, so the levels must be stored in ascending order. For an
// empty list `size() - 1` wraps round to the largest `size_t`, and `at` throws
// `std::out_of_range`.
int SkillCardUpgradeConfigItem::GetLevelMax() const {
    return skillCardUpgrades.at(skillCardUpgrades.size() - 1).level;
}

// Includes the cost of `levelCurrently` itself: with costs of 0, 2 and 3 for levels 1, 2 and 3,
// level 2 gives 2 and level 3 gives 5. Every level is compared, so their order is irrelevant, and
// a level beyond the last gives the full sum.
int SkillCardUpgradeConfigItem::GetTotalStarUsedUpgrade(int levelCurrently) const {
    int stars = 0;
    for (const SkillCardUpgrade& upgrade : skillCardUpgrades) {
        if (upgrade.level <= levelCurrently) stars += upgrade.skill_card_upgrade_star_cost;
    }
    return stars;
}

// Throws in two cases, told apart by the message: the card lacks the level, or the level has no
// slot of this type.
double SkillCardUpgradeConfigItem::GetSkillCardValue(SkillCardBuffType type, int level) const {
    const UpgradeValue* found = FindBy(LevelOf(*this, level).cost_upgrades, &UpgradeValue::buff_type, type);
    return Required(found, "{} has no value for {}", EnumName(index), EnumName(type)).value;
}

const SkillCardUpgradeConfigItem* SkillCardUpgradeConfig::GetSkillCardUpgrade(SkillCardIndex card) const {
    return First(IsEnabledRowOf(card));
}

// Throws for a card without an enabled row and also for a level that its row lacks.
std::pair<int, int> SkillCardUpgradeConfig::GetCostUpgrade(SkillCardIndex card, int lv) const {
    const SkillCardUpgradeConfigItem& row = RequiredCard(GetSkillCardUpgrade(card), card);
    return {row.GetStarUsedUpgrade(lv), row.GetGoldUsedUpgrade(lv)};
}

int SkillCardUpgradeConfig::GetLevelMax(SkillCardIndex card) const {
    return RequiredCard(GetSkillCardUpgrade(card), card).GetLevelMax();
}

}  // namespace redoubt
