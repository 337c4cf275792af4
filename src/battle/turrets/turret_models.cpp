/*
 * Keeps the fixed picture data of the turrets, one row for each level of a kind, and hands out a
 * view of it without copying.
 */
#include "battle/turrets/turret_models.h"

namespace redoubt {

std::span<const TurretModel> TurretModels() {
    using enum ObjectType;
    using enum ObjectIndex;
    // Static, because the returned span owns nothing and must stay valid after the call. The time
    // warping and radar rows give no barrels, so their list stays empty and muzzleX stays 0.
    static const TurretModel models[] = {
        {machine_gun_tower, machine_gun_01, {0}, 58},
        {machine_gun_tower, machine_gun_02, {9, -9}, 62},
        {machine_gun_tower, machine_gun_03, {15, 0, -15}, 66},
        {cannon_tower, cannon_01, {0}, 58},
        {cannon_tower, cannon_02, {0}, 66},
        {cannon_tower, cannon_03, {14, -14}, 70},
        {sniper_tower, sniper_01, {0}, 72},
        {sniper_tower, sniper_02, {0}, 80},
        {sniper_tower, sniper_03, {0}, 90},
        {time_warping_tower, time_warping_01},
        {time_warping_tower, time_warping_02},
        {time_warping_tower, time_warping_03},
        {radar_tower, radar_01},
        {radar_tower, radar_02},
        {radar_tower, radar_03},
    };
    return models;
}

}  // namespace redoubt
