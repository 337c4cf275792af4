#pragma once

#include <string_view>

#include "engine/physics/collider.h"

namespace redoubt {

/// The node layers of the battle's colliders. Each collider names the layers that it can touch, so that the pairs
/// which mean nothing (two zones, two soldiers of one kind) are never tested.
namespace LayerObject {

enum : int { SOLDIER_1 = 8, SOLDIER_2, JEEP, TRUCK, TANK_1, TANK_2, TANK_3, TANK_4, TANK_5, AIR_CRAFT, TURRET, ZONE };

inline constexpr LayerMask LayerEnemies = MaskOf(AIR_CRAFT + 1) - MaskOf(SOLDIER_1);

}  // namespace LayerObject

namespace TagObject {

inline constexpr std::string_view ENEMY = "enemy";
inline constexpr std::string_view TOWER_GUN = "tower_gun";
inline constexpr std::string_view AIRCRAFT_PATH = "aircraft_path";

}  // namespace TagObject
}  // namespace redoubt
