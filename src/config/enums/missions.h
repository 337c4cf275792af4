/*
 * Lists the categories, goals and reset cycles of missions as enumerations that Boost.Describe
 * also describes, so their names can be read by code.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace redoubt {

BOOST_DEFINE_ENUM_CLASS(MissionCategoryType, daily_mission)

/// What a mission counts.
BOOST_DEFINE_ENUM_CLASS(MissionType, login_daily, stay_connected, defeat_small_object,
                        defeat_medium_object_and_large_object, defeat_house, play_stage, clear_all_daily_missions,
                        defeat_enemy, clear_stage, clear_wave_number)

BOOST_DEFINE_ENUM_CLASS(ResetCycleType, daily)

}  // namespace redoubt
