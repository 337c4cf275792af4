/*
 * Converts a game mode and weekly map slot into a leaderboard, and a leaderboard back into its
 * mode.
 */
#include "config/enums/modes.h"

namespace redoubt {

LeaderboardType LeaderboardTypeExtension::GetLeaderboardType(GameModeType mode, int slot) {
    switch (mode) {
        // The infinite boards are numbered from 0, like the slots, so slot 2 is
        // infinity_mode_ranking_3.
        case GameModeType::infinite: return LeaderboardType{slot};
        case GameModeType::random:
            return LeaderboardType{static_cast<int>(LeaderboardType::random_mode_ranking_1) + slot};
        default: return LeaderboardType::random_mode_ranking_1;
    }
}

GameModeType LeaderboardTypeExtension::GetGameModeType(LeaderboardType board) {
    return board == LeaderboardType::random_mode_ranking_1 ? GameModeType::random : GameModeType::infinite;
}

}  // namespace redoubt
