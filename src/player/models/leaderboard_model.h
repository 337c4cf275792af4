/*
 * Holds the player's pending leaderboard results as a list of value records that can be compared
 * and saved.
 */
#pragma once

#include "config/enums/modes.h"
#include "player/models/base_player_model.h"

#include <deque>

namespace redoubt {

/// The best result on a board that has not reached the server yet.
struct LeaderboardModelItem {
    LeaderboardType type{};
    int myWave = 0;
    int myCoin = 0;
    int round = -1;

    // Compares all four fields, so two results with the same type, wave and coins still differ
    // when round is 3 in one and -1 in the other.
    bool operator==(const LeaderboardModelItem&) const = default;

    int ModelVersion() const { return 2; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(LeaderboardModelItem, (), (type, myWave, myCoin, round))

class LeaderboardModel final : public BasePlayerModel {
public:
    static constexpr std::string_view className = "LeaderboardModel";

    std::deque<LeaderboardModelItem> lbRank;

    int ModelVersion() const override { return 1; }
    void ReadOrWrite(IFileStream& stream, int version) override;
};
BOOST_DESCRIBE_STRUCT(LeaderboardModel, (), (lbRank))

}  // namespace redoubt
