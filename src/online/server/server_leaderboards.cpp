#include "engine/core/log.h"
#include "framework/json/json.h"
#include "online/server/server_api_config.h"
#include "online/server/server_api_controller.h"

namespace redoubt {
namespace {

/// The member of an answer, or null. Throws `DataError` unless the answer is an object.
Json MemberOf(std::string_view answer, const char* name) {
    const Json fields = ParseJson(answer);
    if (!fields.is_object()) throw DataError("the answer is not an object");
    return fields.value(name, Json());
}

}  // namespace

Task<std::string> ServerAPIController::SendForBoard(std::string action, LeaderboardType type,
                                                    const HttpFields& fields) const {
    RequireLogin();
    HttpFields form{{"lb_code", ServerAPIConfig::instance().GetLeaderboardId(type)}};
    for (const auto& [name, value] : fields) form[name] = value;
    return SendAsUser(std::move(action), form);
}

Task<std::optional<LeaderboardInfo>> ServerAPIController::GetLeaderboardInfo(LeaderboardType type) {
    const std::string answer = co_await SendForBoard("leaderboard/info", type);
    co_return StaticUtils::CastJsonValue<std::optional<LeaderboardInfo>>(MemberOf(answer, "lb_data"));
}

Task<std::optional<LeaderboardRangeData>> ServerAPIController::GetLeaderboardRange(LeaderboardType type, int beginRank,
                                                                                   int endRank) {
    const std::string answer = co_await SendForBoard(
        "leaderboard/range", type, {{"rank_start", std::to_string(beginRank)}, {"rank_end", std::to_string(endRank)}});
    try {
        Json ranks = MemberOf(answer, "rank_data");
        // For a player without an entry the server writes an empty array.
        if (ranks.contains("rank_info") && ranks["rank_info"].is_array()) ranks.erase("rank_info");
        co_return StaticUtils::CastJsonValue<std::optional<LeaderboardRangeData>>(ranks);
    } catch (const DataError&) {
        Log::Error("[server] deserialize leaderboard data failed, json below");
        Log::Error("{}", answer);
        co_return std::nullopt;
    }
}

Task<ServerAPIResponseStatus> ServerAPIController::PostToLeaderboard(LeaderboardType type,
                                                                     LeaderboardItemExtraData extraData,
                                                                     std::int64_t score) {
    co_return StatusOf(co_await SendForBoard(
        "leaderboard/save", type,
        {{"score", std::to_string(score)}, {"user_data", StaticUtils::JsonSerialize(extraData)}}));
}

Task<ServerAPIResponseStatus> ServerAPIController::PostToUserData(LeaderboardType type,
                                                                  LeaderboardItemExtraData extraData) {
    co_return StatusOf(
        co_await SendForBoard("leaderboard/user_data", type, {{"user_data", StaticUtils::JsonSerialize(extraData)}}));
}

}  // namespace redoubt
