/*
 * Classifies object kinds and indexes, and translates map tile codes into obstacles. The answers
 * about turrets, tanks and aircraft mostly compare enumerator numbers, so they hold only while
 * those groups stay contiguous in `ObjectIndex` and `ObjectType`. Obstacles are scattered through
 * the numbering, so both obstacle functions search one table of tile codes instead. Nothing here
 * keeps state between calls.
 */
#include "config/enums/objects.h"

#include <algorithm>

namespace redoubt {
namespace {

// `GetLevelTower` needs exactly this many consecutive indexes for each turret; a turret with
// another count would shift the levels of those after it.
constexpr int levelsPerTurret = 3;

// Both ends are included, and scoped enumerators compare by number, so declaration order decides
// the answer.
bool IsWithin(ObjectIndex index, ObjectIndex first, ObjectIndex last) {
    return first <= index && index <= last;
}

// Includes `last`; the result is empty when `last` comes before `first`.
std::vector<ObjectIndex> Range(ObjectIndex first, ObjectIndex last) {
    std::vector<ObjectIndex> indexes;
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) indexes.push_back(ObjectIndex{i});
    return indexes;
}

struct ObstacleTile {
    int code;
    ObjectIndex obstacle;
};

// Listed codes below this, up to 473, are ordinary obstacles.
constexpr int firstBigObstacleCode = 500;

using enum ObjectIndex;
// Each code appears once, but an obstacle may have several: `crash_site_object_03_02` stands under
// 506 and 526.
constexpr ObstacleTile obstacleTiles[] = {
    {400, space_station_object_02},
    {401, space_station_small_object_01},
    {402, space_station_object_01},
    {405, space_station_object_03},
    {410, settlement_object_01},
    {411, settlement_small_object_01},
    {412, settlement_object_04},
    {415, settlement_object_02},
    {416, settlement_object_03},
    {420, crash_site_object_02},
    {421, crash_site_small_object_01},
    {422, crash_site_object_01},
    {425, crash_site_object_03},
    {430, alien_world_object_02},
    {431, alien_world_object_01},
    {435, alien_world_object_03},
    {436, alien_world_small_object_01},
    {440, arctic_outpost_object_03},
    {445, arctic_outpost_object_01},
    {446, arctic_outpost_object_02},
    {447, arctic_outpost_small_object_01},
    {450, volcano_object_01},
    {455, volcano_object_03},
    {456, volcano_object_02},
    {457, volcano_small_object_01},
    {460, oil_mining_small_object_01},
    {461, oil_mining_object_03},
    {462, oil_mining_object_01},
    {463, oil_mining_object_02},
    {470, coastal_village_object_01},
    {471, coastal_village_small_object_01},
    {472, coastal_village_object_03},
    {473, coastal_village_object_02},
    {500, space_station_object_03_02},
    {505, space_station_object_03_01},
    {506, crash_site_object_03_02},
    {510, settlement_object_03_02},
    {515, settlement_object_03_01},
    {520, crash_site_object_03_03},
    {525, crash_site_object_03_01},
    {526, crash_site_object_03_02},
    {530, alien_world_object_03_01},
    {531, alien_world_object_03_02},
    {540, arctic_outpost_object_03_01},
    {545, arctic_outpost_object_03_02},
    {546, arctic_outpost_object_03_03},
    {550, volcano_object_03_02},
    {555, volcano_object_03_01},
    {560, oil_mining_object_03_04},
    {561, oil_mining_object_03_02},
    {562, oil_mining_object_03_01},
    {563, oil_mining_object_03_03},
    {570, coastal_village_object_03_04},
    {571, coastal_village_object_03_02},
    {572, coastal_village_object_03_01},
    {573, coastal_village_object_03_03},
};

}  // namespace

bool ObjectTypeExtension::IsTower(ObjectType type) {
    return ObjectType::machine_gun_tower <= type && type <= ObjectType::radar_tower;
}

// Compared one by one because the enemy kinds are not adjacent: their numbers are 2, 10, 11, 18
// and 19.
bool ObjectTypeExtension::IsEnemy(ObjectType type) {
    using enum ObjectType;
    return type == enemy || type == enemy_solider || type == enemy_vehicle || type == enemy_fighter_aircraft ||
           type == enemy_carrier_aircraft;
}

bool ObjectTypeExtension::IsHaveDesSpec(ObjectType type) {
    return type == ObjectType::time_warping_tower || type == ObjectType::radar_tower;
}

std::vector<ObjectType> ObjectTypeExtension::GetCombineObjectType() {
    return {ObjectType::time_warping_tower, ObjectType::radar_tower};
}

int ObjectIndexExtension::GetLevelTower(ObjectIndex index) {
    if (!IsWithin(index, machine_gun_01, radar_03)) return 0;
    // Turrets start at 1, so subtracting 1 aligns each group of three with the remainder.
    // `cannon_03` is 6: 5 % 3 + 1 gives level 3.
    return (static_cast<int>(index) - 1) % levelsPerTurret + 1;
}

std::vector<ObjectIndex> ObjectIndexExtension::GetAllTurret() {
    return Range(machine_gun_01, radar_03);
}

bool ObjectIndexExtension::IsTurretAttack(ObjectIndex index) {
    return IsWithin(index, machine_gun_01, sniper_03);
}

bool ObjectIndexExtension::IsTank(ObjectIndex index) {
    return IsWithin(index, tank_01, tank_05);
}

// One range covers both families because `carrier_aircraft_01` directly follows
// `fighter_aircraft_04`.
std::vector<ObjectIndex> ObjectIndexExtension::GetAllAircraft() {
    return Range(fighter_aircraft_01, carrier_aircraft_06);
}

// An object that is not in the table, such as a turret, gives false.
bool ObjectIndexExtension::IsBigObstacle(ObjectIndex index) {
    return std::ranges::any_of(obstacleTiles, [index](ObstacleTile tile) {
        return tile.obstacle == index && tile.code >= firstBigObstacleCode;
    });
}

// A code in a gap of the table, such as 403, gives `none`; the map check of the build relies on
// this to refuse it.
ObjectIndex ObjectIndexExtension::GetObstacleFromTileType(int tileCode) {
    const auto* tile = std::ranges::find(obstacleTiles, tileCode, &ObstacleTile::code);
    return tile == std::end(obstacleTiles) ? none : tile->obstacle;
}

}  // namespace redoubt
