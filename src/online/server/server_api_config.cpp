/*
 * Builds the server settings as a copy for each caller: the packaged values are read first, then a
 * chosen endpoint is laid over them. The getters work on that copy and on the environment that
 * `isDev` selects.
 */
#include "online/server/server_api_config.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/json/settings.h"

namespace redoubt {

ServerAPIConfig ServerAPIConfig::instance() {
    auto config = ReadSettings<ServerAPIConfig>("ServerAPIConfig");
    if (const std::optional<ServerEndpoint>& chosen = *endpoint) {
        // An empty host is laid over the settings too, which takes the game offline whatever they
        // name.
        config.devHost = config.liveHost = config.timeHost = config.contentHost = chosen->host;
        ServerEnvironmentConfig& active = config.isDev ? config.devEnvironment : config.liveEnvironment;
        // Unlike the host, an empty key or vector keeps the settings' value. The inactive
        // environment is left as it was read.
        if (!chosen->auth_key.empty()) active.auth_key = chosen->auth_key;
        if (!chosen->auth_iv.empty()) active.auth_iv = chosen->auth_iv;
    }
    return config;
}

const std::string& ServerAPIConfig::GetLeaderboardId(LeaderboardType type) const {
    const auto& boards = environment().leaderboardCfg;
    // The first entry of this type wins. The returned reference points into this config and ends
    // with it.
    const auto board = std::ranges::find(boards, type, &LeaderboardConfigItem::type);
    if (board == boards.end()) Fail("[server] the leaderboard {} has no id", EnumName(type));
    return board->id;
}

DateTime ServerAPIConfig::GetStartInfiniteMode() const {
    return {yearStartInfiniteMode, monthStartInfiniteMode, dayStartInfiniteMode};
}

DateTime ServerAPIConfig::GetStartRandomMode() const {
    return {yearStartRandomMode, monthStartRandomMode, dayStartRandomMode};
}

}  // namespace redoubt
