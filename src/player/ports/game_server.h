#pragma once

#include "config/enums/modes.h"
#include "engine/core/ordered_map.h"
#include "engine/core/task.h"
#include "player/ports/server_types.h"

#include <cstdint>
#include <optional>
#include <string>

namespace redoubt {

/// The game server as saves and leaderboards see it. Every request needs a login, and ends with an error without one
/// or when the server cannot be reached.
class GameServerPort {
public:
    virtual ~GameServerPort() = default;

    virtual bool IsLoggedIn() const = 0;
    /// The user id of the latest login; empty before the first.
    virtual std::string UID() const = 0;

    /// Stores each model's JSON under its name. Answers the first refusal, else success.
    virtual Task<ServerAPIResponseStatus> UploadPlayerData(OrderedMap<std::string, std::string> dicModel) = 0;
    virtual Task<ServerAPIResponseStatus> SaveCurrency(OrderedMap<std::string, std::int64_t> dicCurrencies) = 0;

    virtual Task<ServerAPIResponseStatus> PostToLeaderboard(LeaderboardType type, LeaderboardItemExtraData extraData,
                                                            std::int64_t score) = 0;
    virtual Task<ServerAPIResponseStatus> PostToUserData(LeaderboardType type, LeaderboardItemExtraData extraData) = 0;
    virtual Task<std::optional<LeaderboardInfo>> GetLeaderboardInfo(LeaderboardType type) = 0;
    /// Empty when the answer cannot be read.
    virtual Task<std::optional<LeaderboardRangeData>> GetLeaderboardRange(LeaderboardType type, int rankStart,
                                                                          int rankEnd) = 0;
};

/// A server that nobody is ever logged in to.
class OfflineGameServer : public GameServerPort {
public:
    bool IsLoggedIn() const override { return false; }
    std::string UID() const override { return {}; }
    Task<ServerAPIResponseStatus> UploadPlayerData(OrderedMap<std::string, std::string>) override;
    Task<ServerAPIResponseStatus> SaveCurrency(OrderedMap<std::string, std::int64_t>) override;
    Task<ServerAPIResponseStatus> PostToLeaderboard(LeaderboardType, LeaderboardItemExtraData, std::int64_t) override;
    Task<ServerAPIResponseStatus> PostToUserData(LeaderboardType, LeaderboardItemExtraData) override;
    Task<std::optional<LeaderboardInfo>> GetLeaderboardInfo(LeaderboardType) override;
    Task<std::optional<LeaderboardRangeData>> GetLeaderboardRange(LeaderboardType, int, int) override;
};

}  // namespace redoubt
