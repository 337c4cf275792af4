/*
 * Reads and writes the leaderboards for a logged-in player. Every call goes through
 * `SendForBoard`, which checks the login and turns the board type into the server's id, and the
 * answer's text then goes to `ServerAnswers`. Writes yield the status, so a refusal reaches the
 * caller as a value, while reads yield optional data.
 */
#include "engine/core/log.h"
#include "framework/json/json.h"
#include "online/server/server_answers.h"
#include "online/server/server_api_config.h"
#include "online/server/server_api_controller.h"

namespace redoubt {
Task<std::string> ServerAPIController::SendForBoard(std::string action, LeaderboardType type,
                                                    const HttpFields& fields) const {
    RequireLogin();
    // The id is a reference into a temporary config, so it has to be copied into the form within
    // this statement.
    HttpFields form{{"lb_code", ServerAPIConfig::instance().GetLeaderboardId(type)}};
    // Fields are laid over the form, so one named `lb_code` would replace the board's id.
    for (const auto& [name, value] : fields) form[name] = value;
    // `form` is a local passed by reference. This works because `SendAsUser` is no coroutine and
    // copies the fields before it returns its task.
    return SendAsUser(std::move(action), form);
}

Task<std::optional<LeaderboardInfo>> ServerAPIController::GetLeaderboardInfo(LeaderboardType type) {
    const std::string answer = co_await SendForBoard("leaderboard/info", type);
    co_return ServerAnswers::BoardInfoOf(answer);
}

Task<std::optional<LeaderboardRangeData>> ServerAPIController::GetLeaderboardRange(LeaderboardType type, int beginRank,
                                                                                   int endRank) {
    // Ranks 1 to 10 travel as `rank_start` "1" and `rank_end` "10". The request stands outside the
    // `try`, so a failed connection or a missing login still throws to the caller.
    const std::string answer = co_await SendForBoard(
        "leaderboard/range", type, {{"rank_start", std::to_string(beginRank)}, {"rank_end", std::to_string(endRank)}});
    try {
        co_return ServerAnswers::BoardRangeOf(answer);
    } catch (const std::exception&) {
        Log::Error("[server] deserialize leaderboard data failed, json below");
        // The answer is an argument and not the format text, because the braces of its JSON would
        // be taken for placeholders.
        Log::Error("{}", answer);
        co_return std::nullopt;
    }
}

Task<ServerAPIResponseStatus> ServerAPIController::PostToLeaderboard(LeaderboardType type,
                                                                     LeaderboardItemExtraData extraData,
                                                                     std::int64_t score) {
    // The extra data travels as JSON text inside a single form field.
    co_return ServerAnswers::StatusOf(co_await SendForBoard(
        "leaderboard/save", type,
        {{"score", std::to_string(score)}, {"user_data", StaticUtils::JsonSerialize(extraData)}}));
}

Task<ServerAPIResponseStatus> ServerAPIController::PostToUserData(LeaderboardType type,
                                                                  LeaderboardItemExtraData extraData) {
    // Sends the same `user_data` field as `PostToLeaderboard`, but no score.
    co_return ServerAnswers::StatusOf(
        co_await SendForBoard("leaderboard/user_data", type, {{"user_data", StaticUtils::JsonSerialize(extraData)}}));
}

}  // namespace redoubt
