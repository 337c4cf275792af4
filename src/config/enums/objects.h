#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <vector>

namespace redoubt {

// The names and numbers of every enumeration in this folder are file format: tables spell the names, packaged files
// and saves hold the numbers. Append; never reorder or respell. Each one's helpers sit in an inline namespace, so
// `IsTower(type)` and `ObjectTypeExtension::IsTower(type)` are the same call.

// clang-format off
#define REDOUBT_OBJECT_INDEXES(X) \
    X(none) X(machine_gun_01) X(machine_gun_02) X(machine_gun_03) X(cannon_01) X(cannon_02) X(cannon_03) \
    X(sniper_01) X(sniper_02) X(sniper_03) X(time_warping_01) X(time_warping_02) X(time_warping_03) X(radar_01) \
    X(radar_02) X(radar_03) X(space_station_small_object_01) X(space_station_object_01) X(space_station_object_02) \
    X(space_station_object_03) X(settlement_small_object_01) X(settlement_object_01) X(desert_tree_01_mountain) \
    X(desert_tree_02_mountain) X(settlement_object_02) X(settlement_object_03) X(desert_stone_02_mountain) \
    X(crash_site_small_object_01) X(crash_site_object_01) X(crash_site_object_02) X(crash_site_object_03) \
    X(crash_site_object_03_01) X(crash_site_object_03_02) X(crash_site_object_03_03) X(alien_world_object_01) \
    X(alien_world_object_02) X(soldier_01) X(soldier_02) X(jeep) X(truck) X(tank_01) X(tank_02) X(tank_03) \
    X(tank_04) X(tank_05) X(teleport) X(mine) X(emp_bomb) X(gas) X(hammer) X(change_turret) X(hero) X(move_turret) \
    X(barricade) X(settlement_object_03_01) X(settlement_object_03_02) X(alien_world_object_03_01) \
    X(alien_world_object_03_02) X(volcano_object_01) X(volcano_object_02) X(volcano_object_03_01) \
    X(volcano_object_03_02) X(arctic_outpost_object_01) X(arctic_outpost_object_02) X(arctic_outpost_object_03_01) \
    X(arctic_outpost_object_03_02) X(card_recover_life_time) X(card_mirror) X(card_upgrade_turret) \
    X(card_increase_damage) X(random_box) X(volcano_object_03) X(arctic_outpost_object_03) \
    X(space_station_object_03_02) X(space_station_object_03_01) X(alien_world_small_object_01) \
    X(volcano_small_object_01) X(arctic_outpost_small_object_01) X(arctic_outpost_object_03_03) \
    X(oil_mining_small_object_01) X(oil_mining_object_01) X(oil_mining_object_02) X(oil_mining_object_03) \
    X(oil_mining_object_03_01) X(oil_mining_object_03_02) X(oil_mining_object_03_03) X(oil_mining_object_03_04) \
    X(coastal_village_small_object_01) X(coastal_village_object_01) X(coastal_village_object_02) \
    X(coastal_village_object_03) X(coastal_village_object_03_01) X(coastal_village_object_03_02) \
    X(coastal_village_object_03_03) X(coastal_village_object_03_04) X(fighter_aircraft_01) X(fighter_aircraft_02) \
    X(fighter_aircraft_03) X(fighter_aircraft_04) X(carrier_aircraft_01) X(carrier_aircraft_02) \
    X(carrier_aircraft_03) X(carrier_aircraft_04) X(carrier_aircraft_05) X(carrier_aircraft_06) X(sonic_strike) \
    X(balloon) X(tetempest) X(alien_world_object_03) X(settlement_object_04)

/// Every concrete turret level, obstacle, enemy, ability and card, numbered from 0 in the order above.
enum class ObjectIndex {
#define REDOUBT_ENUMERATOR(name) name,
    REDOUBT_OBJECT_INDEXES(REDOUBT_ENUMERATOR)
#undef REDOUBT_ENUMERATOR
};

// BOOST_DESCRIBE_ENUM takes at most 52 names, so this list is described piecewise.
#define REDOUBT_DESCRIPTOR(name) BOOST_DESCRIBE_ENUM_ENTRY(ObjectIndex, name)
BOOST_DESCRIBE_ENUM_BEGIN(ObjectIndex) REDOUBT_OBJECT_INDEXES(REDOUBT_DESCRIPTOR) BOOST_DESCRIBE_ENUM_END(ObjectIndex)
#undef REDOUBT_DESCRIPTOR
#undef REDOUBT_OBJECT_INDEXES
    // clang-format on

    /// The kind of an object; the levels of one turret share a type.
    enum class ObjectType : std::int8_t {
        undefined = -1,
        tower,
        static_object,
        enemy,
        support_ability,
        machine_gun_tower,
        cannon_tower,
        sniper_tower,
        time_warping_tower,
        radar_tower,
        spec_support_ability,
        enemy_solider,
        enemy_vehicle,
        tree,
        stone,
        house,
        support_item,
        wheelbarrow,
        landing_zone,
        enemy_fighter_aircraft,
        enemy_carrier_aircraft,
        small_object,
        medium_object,
        large_object
    };
BOOST_DESCRIBE_ENUM(ObjectType, undefined, tower, static_object, enemy, support_ability, machine_gun_tower,
                    cannon_tower, sniper_tower, time_warping_tower, radar_tower, spec_support_ability, enemy_solider,
                    enemy_vehicle, tree, stone, house, support_item, wheelbarrow, landing_zone, enemy_fighter_aircraft,
                    enemy_carrier_aircraft, small_object, medium_object, large_object)

/// Where a unit moves, and so what can hit it.
BOOST_DEFINE_ENUM_CLASS(PathType, none, land, air)

BOOST_DEFINE_ENUM_CLASS(BuffType, none, increase_attack_range_percent, increase_dmg_percent, increase_fire_rate_percent,
                        recover_life_time, increase_damage_add)

BOOST_DEFINE_ENUM_CLASS(DebuffType, none, decrease_enemy_move_speed_percent, stun_enemy_solider,
                        enemy_vehicle_in_take_dmg_increase, burn_dmg, stun, burn_dmg_random_mode, stun_random_mode)

inline namespace ObjectTypeExtension {
/// One of the five turret kinds (not the general `tower`).
bool IsTower(ObjectType type);
bool IsEnemy(ObjectType type);
/// The two support turrets, whose information panel describes their effect in place of damage.
bool IsHaveDesSpec(ObjectType type);
/// The turret kinds that share one upgrade page.
std::vector<ObjectType> GetCombineObjectType();
}  // namespace ObjectTypeExtension

inline namespace ObjectIndexExtension {
/// 1 to 3 for a turret, 0 for anything else.
int GetLevelTower(ObjectIndex index);
std::vector<ObjectIndex> GetAllTurret();
/// A machine gun, cannon or sniper of any level.
bool IsTurretAttack(ObjectIndex index);
bool IsTank(ObjectIndex index);
/// The fighters, then the carriers.
std::vector<ObjectIndex> GetAllAircraft();
/// An obstacle that covers several tiles (tile codes 5xx).
bool IsBigObstacle(ObjectIndex index);
/// The obstacle that a map tile code draws, or `none`.
ObjectIndex GetObstacleFromTileType(int tileCode);
}  // namespace ObjectIndexExtension

}  // namespace redoubt
