#pragma once

#include "config/enums/objects.h"
#include "config/enums/upgrades.h"
#include "engine/core/observable.h"

#include <span>

namespace redoubt {

struct ObjectsUpgradeConfigItem;

/// The upgrade tree's prices and purchases. `ObjectType::support_ability` means an ability and any other type a turret;
/// `UpgradeType::none` means buying the turret itself.
class UpgradeController {
public:
    /// The price of the level after `level`; at the top, that of the last level.
    static int GetCost(ObjectType type, ObjectIndex index, UpgradeType stat, int level);
    static bool IsCanBuy(ObjectType type, ObjectIndex index, UpgradeType stat);
    static bool IsBuyed(ObjectType type, ObjectIndex index, UpgradeType stat);

    /// Null for a stat that the object does not have.
    static Observable<int>* GetLevelUpgradeRx(ObjectType type, ObjectIndex index, UpgradeType stat);
    static int GetLevelUpgrade(ObjectType type, ObjectIndex index, UpgradeType stat);

    static bool IsMaxLv(ObjectIndex index, int level);
    static bool IsMaxLv(const ObjectsUpgradeConfigItem& row, int level);
    static bool IsMaxLv(ObjectType type, const ObjectsUpgradeConfigItem& row, UpgradeType stat);
    static bool IsMaxLv(ObjectType type, ObjectIndex index, UpgradeType stat);

    /// The stat's position among the object's stats, or -1.
    static int GetIndexUpgrade(ObjectIndex index, UpgradeType stat);
    static int GetIndexUpgrade(const ObjectsUpgradeConfigItem& row, UpgradeType stat);
    /// The slot of the unlock condition that gates the stat; slot 0 gates the object itself.
    static int GetIndexUpgradeToCondition(ObjectIndex index, UpgradeType stat);
    static int GetIndexUpgradeToCondition(const ObjectsUpgradeConfigItem& row, UpgradeType stat);
    /// The most items that a row of the tree holds for these objects: the object itself and its stats.
    static int GetMaxItem(std::span<const ObjectIndex> objects);

    /// Buys for the price of one level. The caller has checked `IsCanBuy` and `IsMaxLv`. When the purchase cannot be
    /// saved it throws, and the player has the level and the gold as before it.
    static void Upgrade(ObjectType type, ObjectIndex index, UpgradeType stat, int levels);

    /// The object's row of the upgrade table; throws when it has none.
    static const ObjectsUpgradeConfigItem& GetUpgradeRow(ObjectIndex index);
};

}  // namespace redoubt
