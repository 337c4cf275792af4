#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

#include "config/enums/objects.h"

namespace redoubt {

/// A stat of a turret or ability that gold can raise.
enum class UpgradeType : std::int8_t {
    undefined = -1,
    none,
    damage,
    attack_range,
    fire_rate,
    activity_time,
    damage_vs_air
};
BOOST_DESCRIBE_ENUM(UpgradeType, undefined, none, damage, attack_range, fire_rate, activity_time, damage_vs_air)

/// What must be bought before a turret, an ability or one of their stats opens.
enum class UnlockConditionType : std::int8_t {
    undefined = -1,
    none,
    owned,
    unlocked,
    buy_machine_gun_01,
    buy_machine_gun_02,
    buy_machine_gun_03,
    buy_cannon_01,
    buy_cannon_02,
    buy_cannon_03,
    buy_sniper_01,
    buy_sniper_02,
    buy_sniper_03,
    buy_time_warping_01,
    buy_time_warping_02,
    buy_time_warping_03,
    buy_radar_01,
    buy_radar_02,
    buy_radar_03,
    buy_upgrade_01,
    buy_upgrade_02,
    buy_upgrade_03
};
BOOST_DESCRIBE_ENUM(UnlockConditionType, undefined, none, owned, unlocked, buy_machine_gun_01, buy_machine_gun_02,
                    buy_machine_gun_03, buy_cannon_01, buy_cannon_02, buy_cannon_03, buy_sniper_01, buy_sniper_02,
                    buy_sniper_03, buy_time_warping_01, buy_time_warping_02, buy_time_warping_03, buy_radar_01,
                    buy_radar_02, buy_radar_03, buy_upgrade_01, buy_upgrade_02, buy_upgrade_03)

BOOST_DEFINE_ENUM_CLASS(ItemConditionType, none, clear_stage)

inline namespace UnlockConditionTypeExtension {
/// The turret that a condition asks for; `none` when it is no turret condition.
ObjectIndex GetIndexCondition(UnlockConditionType condition);
/// The position, from 0, of the stat that a buy-upgrade condition asks for; 0 for other conditions.
int GetIndexUpgrade(UnlockConditionType condition);
}  // namespace UnlockConditionTypeExtension

}  // namespace redoubt
