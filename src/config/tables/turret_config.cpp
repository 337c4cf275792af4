/*
 * Reads or writes a turret level's row and answers what that level costs and how hard it hits in a
 * given mode. Each price and the starting damage has a second column for the `infinite` mode, and
 * the getters choose between the two. The table can also list the distinct turret kinds among its
 * rows.
 */
#include "config/tables/turret_config.h"

namespace redoubt {

void TurretConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, type, cost_in_buy_store, cost_build_in_combat, cost_upgrade_in_combat,
                       cost_sell_in_combat, cost_build_in_combat_infinite_mode, cost_upgrade_in_combat_infinite_mode,
                       cost_sell_in_combat_infinite_mode, damage_init, damage_init_infinite_mode, decrease_damage_init,
                       attack_range_init_X_axis, attack_range_init_Y_axis, size_collider, bullet_move_speed,
                       fire_rate_Init);
    // The effect columns follow the turret's own, so this call must stay after the list above.
    ReadOrWriteEffects(stream);
}

int TurretConfigItem::GetCostBuildInCombat(GameModeType mode) const {
    return mode == GameModeType::infinite ? cost_build_in_combat_infinite_mode : cost_build_in_combat;
}

int TurretConfigItem::GetCostUpgradeInCombat(GameModeType mode) const {
    return mode == GameModeType::infinite ? cost_upgrade_in_combat_infinite_mode : cost_upgrade_in_combat;
}

int TurretConfigItem::GetCostSellInCombat(GameModeType mode) const {
    return mode == GameModeType::infinite ? cost_sell_in_combat_infinite_mode : cost_sell_in_combat;
}

double TurretConfigItem::GetDamageInit(GameModeType mode) const {
    return mode == GameModeType::infinite ? damage_init_infinite_mode : damage_init;
}

std::vector<ObjectType> TurretConfig::GetAllTower() const {
    std::vector<ObjectType> kinds;
    for (const TurretConfigItem& row : listConfigItems) {
        // A kind has a row for each level, so it is added only once: rows of kinds A, A, B give A,
        // B.
        if (IsTower(row.type) && std::ranges::count(kinds, row.type) == 0) kinds.push_back(row.type);
    }
    return kinds;
}

}  // namespace redoubt
