#pragma once

#include <array>
#include <utility>

#include "config/base_config.h"
#include "config/enums/skill_cards.h"

namespace redoubt {

/// A skill card's place in the tree and what opens it.
struct SkillCardConfigItem : BaseConfigItem {
    static constexpr int GROUP_CONDITION_COUNT = 2;

    struct ConditionnObject {
        SkillCardConditionType unlock_condition{};
        SkillCardUnlockConditionRequired unlock_condition_required{};
        int unlock_condition_value = 0;
    };

    void ReadOrWrite(IFileStream& stream) override;

    bool isActive() const { return output_csv_data == OutputCsvData::output; }
    /// A new player has it: it has no condition, or only one of kind `unlocked`.
    bool IsItemsSkillCardOwned() const;
    ConditionnObject GetCondition(int i) const { return conditionObjects.at(static_cast<std::size_t>(i)); }

    SkillCardIndex index{};
    SkillCardType type{};
    int card_line = 0;
    std::array<ConditionnObject, GROUP_CONDITION_COUNT> conditionObjects;
    OutputCsvData output_csv_data{};

    /// The conditions that name a card or a turret.
    std::vector<ConditionnObject> lCondition;
};

/// A group is one `card_line`. Only `GetItemsSkillCardOwned` sees disabled rows.
class SkillCardConfig : public BaseConfig<SkillCardConfigItem> {
public:
    Rows GetAllSkillCard() const { return All(&SkillCardConfigItem::isActive); }
    const SkillCardConfigItem* GetSkillCard(SkillCardIndex card) const;
    Rows GetItemsSkillCardOwned() const { return All(&SkillCardConfigItem::IsItemsSkillCardOwned); }
    Rows GetItemsSkillCardNonOwned() const;

    /// The highest group number, and at least 1.
    int GetCountGroup() const;
    Rows GetListSkillCardInGroup(int group) const;
    int GetCountItemInGroup(int group) const { return static_cast<int>(GetListSkillCardInGroup(group).size()); }
    /// These two throw `std::out_of_range` for a card without an enabled row.
    int GetGroupFromSkillCard(SkillCardIndex card) const;
    bool IsSkillCardFirstInGroup(SkillCardIndex card) const;
};

/// What a skill card does, and to what.
struct SkillCardBuffTargetConfigItem : BaseConfigItem {
    static constexpr int BUFF_COUNT = 2;
    static constexpr int BUFF_TARGET_COUNT = 3;

    struct Buff {
        SkillCardBuffType buff_type{};
        std::array<SkillCardBuffTarget, BUFF_TARGET_COUNT> buff_target{
            SkillCardBuffTarget::none, SkillCardBuffTarget::none, SkillCardBuffTarget::none};
        int buff_type_value_int = 0;
        SkillCardCalcType buff_type_calc_type{};
        int buff_type_duration_time = 0;
    };

    void ReadOrWrite(IFileStream& stream) override;

    bool isActive() const { return output_csv_data == OutputCsvData::output; }
    /// An effect without targets when the card has none of that type.
    Buff GetBuff(SkillCardBuffType type) const;
    Buff GetBuff(int i) const { return buffs.at(static_cast<std::size_t>(i)); }
    std::vector<SkillCardBuffTarget> GetListBuffTarget(SkillCardBuffType type) const;
    bool IsHaveBuffTarget(SkillCardBuffType type, SkillCardBuffTarget target) const;

    SkillCardIndex index{};
    std::array<Buff, BUFF_COUNT> buffs;
    OutputCsvData output_csv_data{};

    /// The effects that have a type.
    std::vector<Buff> lBuff;
};

/// The queries see only the enabled rows.
class SkillCardBuffTargetConfig : public BaseConfig<SkillCardBuffTargetConfigItem> {
public:
    const SkillCardBuffTargetConfigItem* GetSkillCardBuffTargetConfigItem(SkillCardIndex card) const;
    /// The cards that give this buff to this target.
    Rows GetListSkillCard(SkillCardBuffType type, SkillCardBuffTarget target) const;
};

/// The levels of a skill card. A cost or value that it lacks throws `std::out_of_range`.
struct SkillCardUpgradeConfigItem : BaseConfigItem {
    static constexpr int UPGRADE_TYPE_COUNT = 2;

    struct UpgradeValue {
        /// A factor's bonus in percent, to three decimals.
        double valuePrecent() const;

        SkillCardBuffType buff_type{};
        double value = 0;
    };

    /// One level, and what reaching it costs.
    struct SkillCardUpgrade : ConfigRecord {
        void ReadOrWrite(IFileStream& stream, int version) override;

        UpgradeValue GetUpgradeValue(int i) const { return cost_upgrades.at(static_cast<std::size_t>(i)); }

        int level = 0;
        int skill_card_upgrade_star_cost = 0;
        int skill_card_upgrade_gold_cost = 0;
        std::array<UpgradeValue, UPGRADE_TYPE_COUNT> cost_upgrades;
    };

    void ReadOrWrite(IFileStream& stream) override;

    bool isActive() const { return output_csv_data == OutputCsvData::output; }
    const SkillCardUpgrade* GetSkillCardUpgrade(int level) const;
    int GetStarUsedUpgrade(int level) const;
    int GetGoldUsedUpgrade(int level) const;
    int GetLevelMax() const;
    /// The stars spent on every level up to this one.
    int GetTotalStarUsedUpgrade(int levelCurrently) const;
    double GetSkillCardValue(SkillCardBuffType type, int level) const;

    SkillCardIndex index{};
    std::vector<SkillCardUpgrade> skillCardUpgrades;
    OutputCsvData output_csv_data{};
};

/// The queries see only the enabled rows; the last two throw `std::out_of_range` for a card without one.
class SkillCardUpgradeConfig : public BaseConfig<SkillCardUpgradeConfigItem> {
public:
    Rows GetAllSkillCard() const { return All(&SkillCardUpgradeConfigItem::isActive); }
    const SkillCardUpgradeConfigItem* GetSkillCardUpgrade(SkillCardIndex card) const;
    /// Stars, then gold.
    std::pair<int, int> GetCostUpgrade(SkillCardIndex card, int lv) const;
    int GetLevelMax(SkillCardIndex card) const;
};

}  // namespace redoubt
