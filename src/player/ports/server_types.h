#pragma once

#include "engine/core/date_time.h"
#include "player/ports/server_status.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace redoubt {

/// Who made a score; the server keeps it as JSON beside the entry.
struct LeaderboardItemExtraData {
    std::optional<std::string> nickname;
    std::optional<std::string> country;  ///< The store's currency code, which rankings show as a flag.
};
BOOST_DESCRIBE_STRUCT(LeaderboardItemExtraData, (), (nickname, country))

/// The period that a board is in.
struct LeaderboardInfo {
    int round = 0;
    std::int64_t start_time = 0;
    std::int64_t end_time = 0;

    DateTime StartTime() const;
    DateTime EndTime() const;
};
BOOST_DESCRIBE_STRUCT(LeaderboardInfo, (), (round, start_time, end_time))

struct LeaderboardPlayerData {
    int rank = 0;
    std::int64_t score = 0;
    std::string user_data;

    /// `user_data` parsed; the nickname "ERROR" when it cannot be.
    LeaderboardItemExtraData ExtraData() const;
};
BOOST_DESCRIBE_STRUCT(LeaderboardPlayerData, (), (rank, score, user_data))

struct LeaderboardRangeData {
    std::vector<LeaderboardPlayerData> rank_list;
    std::optional<LeaderboardPlayerData> rank_info;  ///< The player's own entry.
};
BOOST_DESCRIBE_STRUCT(LeaderboardRangeData, (), (rank_list, rank_info))

}  // namespace redoubt
