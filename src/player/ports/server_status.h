/*
 * Names the server's result codes and sorts them by sign, so a caller can test for refusal without
 * listing the codes.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace redoubt {

/// The `result_code` of every answer of the game server. Negative codes are refusals.
enum class ServerAPIResponseStatus {
    new_login = 2,
    success = 1,
    // Zero is not a refusal, so a caller that needs the score to be stored must compare with
    // success.
    leaderboard_didnot_save_score = 0,
    unknown_error = -1,
    leaderboard_invalid_id = -2,
    prohibited_words = -3,
    invalid_request_parameter = -9,
    banned_user = -11,
    deleted_user = -19,
    invalid_user_token = -21,
    exceed_request_quota = -91,
    invalid_auth_code = -98,
    internal_server_error = -99,
};
// A new code must be added here as well, or Boost.Describe will not know its name.
BOOST_DESCRIBE_ENUM(ServerAPIResponseStatus, new_login, success, leaderboard_didnot_save_score, unknown_error,
                    leaderboard_invalid_id, prohibited_words, invalid_request_parameter, banned_user, deleted_user,
                    invalid_user_token, exceed_request_quota, invalid_auth_code, internal_server_error)

constexpr bool IsRefusal(ServerAPIResponseStatus status) {
    return static_cast<int>(status) < 0;
}

}  // namespace redoubt
