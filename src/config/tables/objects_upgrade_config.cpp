/*
 * Streams one object's upgrade levels and derives from them what the queries use: reading fills
 * each level's `lUpgrade`, and the row then takes `lvMax` from its levels.
 */
#include "config/tables/objects_upgrade_config.h"

#include "config/tables/row_tools.h"

namespace redoubt {

using Stat = ObjectsUpgradeConfigItem::UpgradeCost;
using Level = ObjectsUpgradeConfigItem::ObjectUpgradeType;

double Stat::valuePrecent() const {
    return FactorAsPercent(value);
}

void Level::ReadOrWrite(IFileStream& stream, int) {
    stream.ReadOrWrite(lv);
    for (auto& [type, value, cost] : cost_upgrades) stream.ReadOrWrite(type, value, cost);

    if (stream.IsReading()) lUpgrade = SlotsInUse(cost_upgrades, &Stat::type, UpgradeType::none);
}

void ObjectsUpgradeConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, objectUpgradeTypes);

    // This check must come first: on an empty list `max_element` returns the end iterator, which
    // may not be dereferenced. The levels may stand in any order: 1, 3, 2 gives 3.
    if (objectUpgradeTypes.empty()) throw DataError(EnumName(index) + " has no upgrade level");
    lvMax = std::ranges::max_element(objectUpgradeTypes, {}, &Level::lv)->lv;
}

const std::vector<Stat>& ObjectsUpgradeConfigItem::GetListUpgrade(int lv) const {
    return Required(FindBy(objectUpgradeTypes, &Level::lv, lv), "{} has no upgrade level {}", EnumName(index), lv)
        .lUpgrade;
}

Stat ObjectsUpgradeConfigItem::GetStatUpgrade(int lv, UpgradeType type) const {
    const Stat* stat = FindBy(GetListUpgrade(lv), &Stat::type, type);
    return stat ? *stat : Stat{};
}

}  // namespace redoubt
