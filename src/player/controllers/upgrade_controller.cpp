/*
 * Prices upgrades and carries out purchases for turrets and abilities. The object type decides
 * whether the level comes from the ability or the tower controller, and the stat decides whether
 * the price comes from the upgrade table or the turret table. Upgrade brings these together: it
 * fixes the price, raises the level and takes the gold in one joint save, then reports the
 * spending and starts an upload.
 */
#include "player/controllers/upgrade_controller.h"

#include "config/config_manager.h"
#include "config/enums/analytics_names.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/turret_config.h"
#include "engine/core/port.h"
#include "player/controllers/ability_controller.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/required.h"
#include "player/controllers/statistic_controller.h"
#include "player/controllers/tower_controller.h"
#include "player/ports/analytics.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {

const ObjectsUpgradeConfigItem& UpgradeController::GetUpgradeRow(ObjectIndex index) {
    return Required(ConfigManager::GetConfig<ObjectsUpgradeConfig>().GetObj(index), "upgrade row", index);
}

int UpgradeController::GetCost(ObjectType type, ObjectIndex index, UpgradeType stat, int level) {
    if (stat != UpgradeType::none) {
        const ObjectsUpgradeConfigItem& row = GetUpgradeRow(index);
        // At the top the last level stays priced. A level past it, kept from a longer table, has no entry to price.
        const int priced = level >= row.lvMax ? level : level + 1;
        // With lvMax 5, level 3 costs the price of level 4, level 5 keeps the price of level 5,
        // and level 7 costs 0.
        return priced > row.lvMax ? 0 : row.GetCost(priced, stat);
    }
    // Only turrets are bought as whole objects, so any other type costs nothing here.
    if (!IsTower(type)) return 0;
    return Required(ConfigManager::GetConfig<TurretConfig>().GetObj(index), "turret row", index).GetCost();
}

bool UpgradeController::IsCanBuy(ObjectType type, ObjectIndex index, UpgradeType stat) {
    // Gold equal to the price is enough. This looks at gold alone, and at the top level it still
    // compares with the last level's price.
    return CurrencyController::GetCurrencyGold() >= GetCost(type, index, stat, GetLevelUpgrade(type, index, stat));
}

bool UpgradeController::IsBuyed(ObjectType type, ObjectIndex index, UpgradeType stat) {
    // For a whole object the type is ignored and the index must be a turret's, or the lookup
    // throws. A stat counts as bought from level 1.
    return stat == UpgradeType::none ? TowerController::IsUnlockTower(index) : GetLevelUpgrade(type, index, stat) > 0;
}

Observable<int>* UpgradeController::GetLevelUpgradeRx(ObjectType type, ObjectIndex index, UpgradeType stat) {
    return type == ObjectType::support_ability ? AbilityController::GetLevel(index, stat)
                                               : TowerController::GetLvUpgrade(index, stat);
}

int UpgradeController::GetLevelUpgrade(ObjectType type, ObjectIndex index, UpgradeType stat) {
    // A whole object has no level, so 0 is returned before the lookup, which for a turret would
    // find null and throw.
    return stat == UpgradeType::none ? 0 : Required(GetLevelUpgradeRx(type, index, stat), "level", stat).Get();
}

bool UpgradeController::IsMaxLv(ObjectIndex index, int level) {
    return IsMaxLv(GetUpgradeRow(index), level);
}

bool UpgradeController::IsMaxLv(const ObjectsUpgradeConfigItem& row, int level) {
    return level >= row.lvMax;
}

// Takes the row so that a caller who already holds it avoids another lookup; the overload by index
// fetches the row and comes here.
bool UpgradeController::IsMaxLv(ObjectType type, const ObjectsUpgradeConfigItem& row, UpgradeType stat) {
    return IsMaxLv(row, GetLevelUpgrade(type, row.index, stat));
}

bool UpgradeController::IsMaxLv(ObjectType type, ObjectIndex index, UpgradeType stat) {
    return IsMaxLv(type, GetUpgradeRow(index), stat);
}

int UpgradeController::GetIndexUpgrade(ObjectIndex index, UpgradeType stat) {
    // Answered before the row is fetched, so buying the object itself gives -1 even when it has no
    // upgrade row.
    return stat == UpgradeType::none ? -1 : GetIndexUpgrade(GetUpgradeRow(index), stat);
}

int UpgradeController::GetIndexUpgrade(const ObjectsUpgradeConfigItem& row, UpgradeType stat) {
    const auto& stats = row.GetListUpgrade(0);
    const auto found = std::ranges::find(stats, stat, &ObjectsUpgradeConfigItem::UpgradeCost::type);
    return found == stats.end() ? -1 : static_cast<int>(found - stats.begin());
}

int UpgradeController::GetIndexUpgradeToCondition(ObjectIndex index, UpgradeType stat) {
    // Slots are one above positions: the first stat, at position 0, has slot 1, and the -1 of
    // UpgradeType::none becomes slot 0.
    return GetIndexUpgrade(index, stat) + 1;
}

int UpgradeController::GetIndexUpgradeToCondition(const ObjectsUpgradeConfigItem& row, UpgradeType stat) {
    return GetIndexUpgrade(row, stat) + 1;
}

int UpgradeController::GetMaxItem(std::span<const ObjectIndex> objects) {
    std::size_t mostStats = 0;
    for (ObjectIndex index : objects) {
        // Asks the table directly because GetUpgradeRow would throw; objects without a row are
        // skipped. Rows with 2 and 4 stats give 5, and an empty list gives 1.
        if (const auto* row = ConfigManager::GetConfig<ObjectsUpgradeConfig>().GetObj(index))
            mostStats = std::max(mostStats, row->GetListUpgrade(0).size());
    }
    return static_cast<int>(mostStats) + 1;
}

void UpgradeController::Upgrade(ObjectType type, ObjectIndex index, UpgradeType stat, int levels) {
    const std::string logId = GenerateLogID();
    // Must be read before the level rises, since the price depends on the level; afterwards it
    // would be that of the following one.
    const int price = GetCost(type, index, stat, GetLevelUpgrade(type, index, stat));
    GoldUse use;
    PlayerModelManager::instance->SaveTogether([&] {
        if (type == ObjectType::support_ability) {
            AbilityController::UpgradeAbility(index, stat, levels, logId);
        } else {
            TowerController::UpgradeTower(index, stat, levels, logId);
        }
        // Worked out before the gold is taken, so the split reflects the balance that pays for
        // this purchase.
        use = StatisticController::GetGoldUse(price);
        CurrencyController::SubCurrencyGold(price);
    });
    // Not reached when the joint save throws, so a failed purchase is not reported as spending. A
    // type with an empty reason is not reported either. The shared logId links this event to the
    // one logged with the upgrade.
    if (const std::string reason = GetReasonMoneyUse(type); !reason.empty()) {
        Port<AnalyticsPort>::Get().LogEventMoneyUse({.freeUse = use.free,
                                                     .paidUse = use.paid,
                                                     .reason = reason,
                                                     .reasonDetail = EnumName(stat),
                                                     .achvId = logId});
    }
    // The upload is started but not awaited, so the method returns without knowing its result.
    PlayerModelManager::UploadPlayerData().Forget();
}

}  // namespace redoubt
