#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/modes.h"
#include "engine/core/date_time.h"
#include "engine/core/global.h"

namespace redoubt {

struct LeaderboardConfigItem {
    LeaderboardType type{};
    std::string id;  ///< The board's code on the server.
};
BOOST_DESCRIBE_STRUCT(LeaderboardConfigItem, (), (type, id))

struct ServerEnvironmentConfig {
    /// Both in Base64. The key has at least 32 bytes, and the vector 16.
    std::string auth_key, auth_iv;
    std::vector<LeaderboardConfigItem> leaderboardCfg;
};
BOOST_DESCRIBE_STRUCT(ServerEnvironmentConfig, (), (auth_key, auth_iv, leaderboardCfg))

/// A server chosen for this run. What it leaves empty comes from the settings.
struct ServerEndpoint {
    std::string host;
    std::string auth_key{}, auth_iv{};
};

/// Which game server to talk to, from content/settings. Hosts have no slash at their end; an empty one means offline.
struct ServerAPIConfig {
    /// The packaged settings, with `endpoint` laid over them.
    static ServerAPIConfig instance();
    /// Takes the place of every host, also that of the time and the promotion lists.
    static inline Global<std::optional<ServerEndpoint>> endpoint;

    const std::string& host() const { return isDev ? devHost : liveHost; }
    const ServerEnvironmentConfig& environment() const { return isDev ? devEnvironment : liveEnvironment; }
    const std::string& auth_key() const { return environment().auth_key; }
    const std::string& auth_iv() const { return environment().auth_iv; }
    /// Throws for a board without an id.
    const std::string& GetLeaderboardId(LeaderboardType type) const;

    /// The days from which the endless modes count their weeks.
    DateTime GetStartInfiniteMode() const;
    DateTime GetStartRandomMode() const;

    std::string devHost, liveHost;
    ServerEnvironmentConfig devEnvironment, liveEnvironment;
    bool isDev = false;
    int dayStartInfiniteMode = 1, monthStartInfiniteMode = 1, yearStartInfiniteMode = 1;
    int dayStartRandomMode = 1, monthStartRandomMode = 1, yearStartRandomMode = 1;
    std::string gameCode;
    std::string timeHost, contentHost;
};
BOOST_DESCRIBE_STRUCT(ServerAPIConfig, (),
                      (devHost, liveHost, devEnvironment, liveEnvironment, isDev, dayStartInfiniteMode,
                       monthStartInfiniteMode, yearStartInfiniteMode, dayStartRandomMode, monthStartRandomMode,
                       yearStartRandomMode, gameCode, timeHost, contentHost))

}  // namespace redoubt
