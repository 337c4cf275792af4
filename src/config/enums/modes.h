#pragma once

#include <boost/describe/enum.hpp>

namespace redoubt {

BOOST_DEFINE_ENUM_CLASS(GameModeType, normal, infinite, random)

BOOST_DEFINE_ENUM_CLASS(SpeedUpType, normal, speedX2, speedX3)

BOOST_DEFINE_ENUM_CLASS(ZoomInCamType, level1, level2, level3)

/// A bonus that watching an ad gives for one battle.
BOOST_DEFINE_ENUM_CLASS(AdBuffType, buff_gold_kill_object, buff_combat_speed)

/// One board for each of the infinite mode's seven weekly map slots, and one for the random mode.
enum class LeaderboardType {
    infinity_mode_ranking_1,
    infinity_mode_ranking_2,
    infinity_mode_ranking_3,
    infinity_mode_ranking_4,
    infinity_mode_ranking_5,
    infinity_mode_ranking_6,
    infinity_mode_ranking_7,
    random_mode_ranking_1 = 1000
};
BOOST_DESCRIBE_ENUM(LeaderboardType, infinity_mode_ranking_1, infinity_mode_ranking_2, infinity_mode_ranking_3,
                    infinity_mode_ranking_4, infinity_mode_ranking_5, infinity_mode_ranking_6, infinity_mode_ranking_7,
                    random_mode_ranking_1)

BOOST_DEFINE_ENUM_CLASS(MapTileTheme, space_station, settlement, crash_site, alien_world, arctic_outpost, volcano,
                        oil_mining, coastal_village)

inline namespace LeaderboardTypeExtension {
/// The board of a mode's weekly map slot (from 0).
LeaderboardType GetLeaderboardType(GameModeType mode, int slot);
GameModeType GetGameModeType(LeaderboardType board);
}  // namespace LeaderboardTypeExtension

}  // namespace redoubt
