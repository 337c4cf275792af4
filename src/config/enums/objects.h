#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <vector>

#include "engine/core/enum_names.h"

namespace redoubt {

// The names and numbers of every enumeration in this folder are file format: tables spell the names, packaged files
// and saves hold the numbers. Append; never reorder or respell. Each one's helpers sit in an inline namespace, so
// `IsTower(type)` and `ObjectTypeExtension::IsTower(type)` are the same call.

// clang-format off
/// Every concrete turret level, obstacle, enemy, ability and card.
enum class ObjectIndex {
    none, machine_gun_01, machine_gun_02, machine_gun_03, cannon_01, cannon_02, cannon_03, sniper_01, sniper_02,
    sniper_03, time_warping_01, time_warping_02, time_warping_03, radar_01, radar_02, radar_03,
    space_station_small_object_01, space_station_object_01, space_station_object_02, space_station_object_03,
    settlement_small_object_01, settlement_object_01, desert_tree_01_mountain, desert_tree_02_mountain,
    settlement_object_02, settlement_object_03, desert_stone_02_mountain, crash_site_small_object_01,
    crash_site_object_01, crash_site_object_02, crash_site_object_03, crash_site_object_03_01,
    crash_site_object_03_02, crash_site_object_03_03, alien_world_object_01, alien_world_object_02, soldier_01,
    soldier_02, jeep, truck, tank_01, tank_02, tank_03, tank_04, tank_05, teleport, mine, emp_bomb, gas, hammer,
    change_turret, hero, move_turret, barricade, settlement_object_03_01, settlement_object_03_02,
    alien_world_object_03_01, alien_world_object_03_02, volcano_object_01, volcano_object_02, volcano_object_03_01,
    volcano_object_03_02, arctic_outpost_object_01, arctic_outpost_object_02, arctic_outpost_object_03_01,
    arctic_outpost_object_03_02, card_recover_life_time, card_mirror, card_upgrade_turret, card_increase_damage,
    random_box, volcano_object_03, arctic_outpost_object_03, space_station_object_03_02, space_station_object_03_01,
    alien_world_small_object_01, volcano_small_object_01, arctic_outpost_small_object_01,
    arctic_outpost_object_03_03, oil_mining_small_object_01, oil_mining_object_01, oil_mining_object_02,
    oil_mining_object_03, oil_mining_object_03_01, oil_mining_object_03_02, oil_mining_object_03_03,
    oil_mining_object_03_04, coastal_village_small_object_01, coastal_village_object_01, coastal_village_object_02,
    coastal_village_object_03, coastal_village_object_03_01, coastal_village_object_03_02,
    coastal_village_object_03_03, coastal_village_object_03_04, fighter_aircraft_01, fighter_aircraft_02,
    fighter_aircraft_03, fighter_aircraft_04, carrier_aircraft_01, carrier_aircraft_02, carrier_aircraft_03,
    carrier_aircraft_04, carrier_aircraft_05, carrier_aircraft_06, sonic_strike, balloon, tetempest,
    alien_world_object_03, settlement_object_04
};
REDOUBT_DESCRIBE_LONG_ENUM(ObjectIndex,
    none, machine_gun_01, machine_gun_02, machine_gun_03, cannon_01, cannon_02, cannon_03, sniper_01, sniper_02,
    sniper_03, time_warping_01, time_warping_02, time_warping_03, radar_01, radar_02, radar_03,
    space_station_small_object_01, space_station_object_01, space_station_object_02, space_station_object_03,
    settlement_small_object_01, settlement_object_01, desert_tree_01_mountain, desert_tree_02_mountain,
    settlement_object_02, settlement_object_03, desert_stone_02_mountain, crash_site_small_object_01,
    crash_site_object_01, crash_site_object_02, crash_site_object_03, crash_site_object_03_01,
    crash_site_object_03_02, crash_site_object_03_03, alien_world_object_01, alien_world_object_02, soldier_01,
    soldier_02, jeep, truck, tank_01, tank_02, tank_03, tank_04, tank_05, teleport, mine, emp_bomb, gas, hammer,
    change_turret, hero, move_turret, barricade, settlement_object_03_01, settlement_object_03_02,
    alien_world_object_03_01, alien_world_object_03_02, volcano_object_01, volcano_object_02, volcano_object_03_01,
    volcano_object_03_02, arctic_outpost_object_01, arctic_outpost_object_02, arctic_outpost_object_03_01,
    arctic_outpost_object_03_02, card_recover_life_time, card_mirror, card_upgrade_turret, card_increase_damage,
    random_box, volcano_object_03, arctic_outpost_object_03, space_station_object_03_02, space_station_object_03_01,
    alien_world_small_object_01, volcano_small_object_01, arctic_outpost_small_object_01,
    arctic_outpost_object_03_03, oil_mining_small_object_01, oil_mining_object_01, oil_mining_object_02,
    oil_mining_object_03, oil_mining_object_03_01, oil_mining_object_03_02, oil_mining_object_03_03,
    oil_mining_object_03_04, coastal_village_small_object_01, coastal_village_object_01, coastal_village_object_02,
    coastal_village_object_03, coastal_village_object_03_01, coastal_village_object_03_02,
    coastal_village_object_03_03, coastal_village_object_03_04, fighter_aircraft_01, fighter_aircraft_02,
    fighter_aircraft_03, fighter_aircraft_04, carrier_aircraft_01, carrier_aircraft_02, carrier_aircraft_03,
    carrier_aircraft_04, carrier_aircraft_05, carrier_aircraft_06, sonic_strike, balloon, tetempest,
    alien_world_object_03, settlement_object_04)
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
