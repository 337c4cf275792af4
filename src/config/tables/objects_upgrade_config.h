#pragma once

#include <array>

#include "config/base_config.h"
#include "config/enums/upgrades.h"

namespace redoubt {

/// The upgrade levels of one turret or ability. A query for a level that it lacks throws `std::out_of_range`.
struct ObjectsUpgradeConfigItem : BaseConfigItem {
    static constexpr int UPGRADE_TYPE_COUNT = 4;

    /// One stat at one level.
    struct UpgradeCost {
        /// The bonus in percent, to three decimals.
        double valuePrecent() const;

        UpgradeType type{};
        /// A factor: 1.2 is 20 % more.
        double value = 0;
        int cost = 0;
    };

    /// One level.
    struct ObjectUpgradeType : ConfigRecord {
        void ReadOrWrite(IFileStream& stream, int version) override;

        int lv = 0;
        std::array<UpgradeCost, UPGRADE_TYPE_COUNT> cost_upgrades;

        /// The stats that have a type.
        std::vector<UpgradeCost> lUpgrade;
    };

    void ReadOrWrite(IFileStream& stream) override;

    const std::vector<UpgradeCost>& GetListUpgrade(int lv) const;
    /// All zero for a stat that the level lacks.
    UpgradeCost GetStatUpgrade(int lv, UpgradeType type) const;
    UpgradeCost GetStatUpgrade(int lv, int i) const { return GetListUpgrade(lv).at(static_cast<std::size_t>(i)); }
    int GetCost(int lv, UpgradeType type) const { return GetStatUpgrade(lv, type).cost; }
    int GetMaxLv() const { return lvMax; }
    /// The slot of `ObjectsUnlockConfigItem::unlockConditions` that guards stat `i`.
    static int GetIndexToCondition(int i) { return i + 1; }

    ObjectIndex index{};
    std::vector<ObjectUpgradeType> objectUpgradeTypes;

    int lvMax = 0;
};

class ObjectsUpgradeConfig : public BaseConfig<ObjectsUpgradeConfigItem> {
public:
    const ObjectsUpgradeConfigItem* GetObj(ObjectIndex index) const {
        return First(&ObjectsUpgradeConfigItem::index, index);
    }
};

}  // namespace redoubt
