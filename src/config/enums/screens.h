#pragma once

#include <boost/describe/enum.hpp>

namespace redoubt {

/// A screen whose buttons may be followed by an ad.
BOOST_DEFINE_ENUM_CLASS(LocationUI, combat_setting, defeat_popup, victory_popup)

BOOST_DEFINE_ENUM_CLASS(ActionClick, click_restart_btn, click_exit_btn, click_quit_btn, click_ok_btn)

/// A tab of the help screen.
BOOST_DEFINE_ENUM_CLASS(CategoryGameTipType, general, aircraft, turret, ability, random)

}  // namespace redoubt
