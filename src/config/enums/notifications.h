#pragma once

#include <boost/describe/enum.hpp>

namespace redoubt {

/// What a local notification reminds the player of.
BOOST_DEFINE_ENUM_CLASS(NotificationType, SelectStage, TurretUnlocked, UpgradeTurrets, MissionReset,
                        WeeklyLeaderboardReset, LoginGame)

}  // namespace redoubt
