#pragma once

#include "config/enums/objects.h"
#include "config/enums/upgrades.h"
#include "engine/core/observable.h"

#include <string>

namespace redoubt {

class TowerModel;
struct TowerItem;

/// Which turrets the player owns, and the level of each stat. Asking for an object that is no turret throws.
class TowerController {
public:
    static TowerItem& GetTower(ObjectIndex index);
    static TowerItem& GetTower(TowerModel& model, ObjectIndex index);

    static bool IsUnlockTower(ObjectIndex index);
    static bool IsUnlockTower(TowerModel& model, ObjectIndex index);
    static Observable<bool>& GetUnlockTower(ObjectIndex index);
    static Observable<bool>& GetUnlockTower(TowerModel& model, ObjectIndex index);
    static bool IsUnlockObjectType(ObjectType type);
    /// The highest tier, 1 to 3, that the player owns of a kind of turret; 0 for none.
    static int GetMaxLvTower(ObjectType type);
    static int GetMaxLvTower(TowerModel& model, ObjectType type);

    /// Null for a stat that turrets do not have.
    static Observable<int>* GetLvUpgrade(ObjectIndex index, UpgradeType stat);

    /// Leaves saving to the caller.
    static void UnlockTower(ObjectIndex index, bool isUnlock);
    /// Raises a stat, or with `UpgradeType::none` unlocks the turret. `UpgradeController::Upgrade` takes the price.
    static void UpgradeTower(ObjectIndex index, UpgradeType stat, int levels, const std::string& logId);
    /// For developer tools. With `UpgradeType::none`, level 1 unlocks the turret and any other locks it.
    static void SetTower(ObjectIndex index, UpgradeType stat, int level);
};

}  // namespace redoubt
