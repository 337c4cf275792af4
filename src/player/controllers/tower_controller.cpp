/*
 * Finds turret records in the player's tower model and reads or changes their unlock flags and
 * stat levels. The overloads without a model use the current player's and hand it to the ones that
 * take any model. UpgradeTower and SetTower treat UpgradeType::none as the unlock flag, and both
 * end by saving.
 */
#include "player/controllers/tower_controller.h"

#include "config/config_manager.h"
#include "config/tables/turret_config.h"
#include "engine/core/port.h"
#include "player/controllers/notification_controller.h"
#include "player/controllers/required.h"
#include "player/models/records.h"
#include "player/models/tower_model.h"
#include "player/ports/analytics.h"

namespace redoubt {

namespace {

TowerModel& Model() {
    return GetPlayerModel<TowerModel>();
}

// Turns the null that GetLvUpgrade gives for a stat turrets lack into an error, so the methods
// that write a level can use the reference directly.
Observable<int>& RequiredLevel(ObjectIndex index, UpgradeType stat) {
    return Required(TowerController::GetLvUpgrade(index, stat), "turret level", stat);
}

}  // namespace

TowerItem& TowerController::GetTower(ObjectIndex index) {
    return GetTower(Model(), index);
}

TowerItem& TowerController::GetTower(TowerModel& model, ObjectIndex index) {
    // A search rather than an insertion, so asking for an unknown index never adds a record to the
    // model.
    const auto found = model.dTowerItems.find(index);
    return Required(found == model.dTowerItems.end() ? nullptr : &found->second, "tower record", index);
}

bool TowerController::IsUnlockTower(ObjectIndex index) {
    return IsUnlockTower(Model(), index);
}

bool TowerController::IsUnlockTower(TowerModel& model, ObjectIndex index) {
    return GetUnlockTower(model, index).Get();
}

Observable<bool>& TowerController::GetUnlockTower(ObjectIndex index) {
    return GetUnlockTower(Model(), index);
}

Observable<bool>& TowerController::GetUnlockTower(TowerModel& model, ObjectIndex index) {
    return GetTower(model, index).isUnlockRx;
}

bool TowerController::IsUnlockObjectType(ObjectType type) {
    return GetMaxLvTower(type) > 0;
}

int TowerController::GetMaxLvTower(ObjectType type) {
    return GetMaxLvTower(Model(), type);
}

int TowerController::GetMaxLvTower(TowerModel& model, ObjectType type) {
    int highest = 0;
    // The record check must stay ahead of the unlock check, which throws when the record is
    // missing. Owning tiers 1 and 3 gives 3.
    for (const auto* row : ConfigManager::GetConfig<TurretConfig>().GetAllObj(type)) {
        // A cloud copy may be older than the turret.
        if (model.dTowerItems.contains(row->index) && IsUnlockTower(model, row->index))
            highest = std::max(highest, GetLevelTower(row->index));
    }
    return highest;
}

// The pointer leads into the record itself, so setting it changes the model but saves nothing. The
// record is looked up first, so an unknown index throws even for a stat that would give null.
Observable<int>* TowerController::GetLvUpgrade(ObjectIndex index, UpgradeType stat) {
    TowerItem& tower = GetTower(index);
    switch (stat) {
        case UpgradeType::damage: return &tower.lvDamageRx;
        case UpgradeType::attack_range: return &tower.lvRangeRx;
        case UpgradeType::fire_rate: return &tower.lvFireRateRx;
        case UpgradeType::damage_vs_air: return &tower.lvDamageAirRx;
        default: return nullptr;
    }
}

void TowerController::UnlockTower(ObjectIndex index, bool isUnlock) {
    GetUnlockTower(index).Set(isUnlock);
}

void TowerController::UpgradeTower(ObjectIndex index, UpgradeType stat, int levels, const std::string& logId) {
    AnalyticsPort& analytics = Port<AnalyticsPort>::Get();
    if (stat == UpgradeType::none) {
        UnlockTower(index, true);
        // The flag is already set here, so whatever the notice reads from the model counts this
        // turret as owned.
        NotificationController::ShowNotiUnlockInfiniteMode();
        analytics.LogEventAchievement(index, stat, logId);
    } else {
        Observable<int>& level = RequiredLevel(index, stat);
        Increase(level, levels);
        // Reports the level after the raise: going from 2 by 1 logs 3.
        analytics.LogEventAchievement(index, stat, level.Get(), logId);
    }
    Model().Save();
}

// Stores the level as given instead of adding to it, and sends nothing to analytics.
void TowerController::SetTower(ObjectIndex index, UpgradeType stat, int level) {
    if (stat == UpgradeType::none) {
        UnlockTower(index, level == 1);
    } else {
        RequiredLevel(index, stat).Set(level);
    }
    Model().Save();
}

}  // namespace redoubt
