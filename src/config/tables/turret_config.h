#pragma once

#include "config/enums/modes.h"
#include "config/tables/object_effects.h"
#include "config/tables/object_table.h"

namespace redoubt {

/// One level of one turret. The stage and random modes share the plain columns.
struct TurretConfigItem : BaseConfigItem, ObjectEffects<1> {
    void ReadOrWrite(IFileStream& stream) override;

    int GetCost() const { return cost_in_buy_store; }
    int GetCostBuildInCombat(GameModeType mode) const;
    /// The price of raising this level to the next.
    int GetCostUpgradeInCombat(GameModeType mode) const;
    int GetCostSellInCombat(GameModeType mode) const;
    double GetDamageInit(GameModeType mode) const;

    ObjectIndex index{};
    ObjectType type{};
    int cost_in_buy_store = 0;
    int cost_build_in_combat = 0;
    int cost_upgrade_in_combat = 0;
    int cost_sell_in_combat = 0;
    int cost_build_in_combat_infinite_mode = 0;
    int cost_upgrade_in_combat_infinite_mode = 0;
    int cost_sell_in_combat_infinite_mode = 0;
    double damage_init = 0;
    double damage_init_infinite_mode = 0;
    double decrease_damage_init = 0;
    /// Diameters, in tiles.
    float attack_range_init_X_axis = 0;
    float attack_range_init_Y_axis = 0;
    float size_collider = 0;
    float bullet_move_speed = 0;
    /// Seconds between two shots.
    double fire_rate_Init = 0;
};

class TurretConfig : public ObjectTable<TurretConfigItem> {
public:
    /// The turret kinds, in order of first appearance.
    std::vector<ObjectType> GetAllTower() const;
};

}  // namespace redoubt
