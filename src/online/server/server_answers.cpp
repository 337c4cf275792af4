/*
 * Turns the text of a server's answer into typed values and keeps no state between calls. All but
 * the time answer go through one parse that insists on a JSON object, and the status is read from
 * that same object. Saves and balances share a template that throws on a refusal, whereas a login
 * hands the refusal back as a status beside an empty token. The time answer is bare digits and
 * skips the JSON parse.
 */
#include "online/server/server_answers.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "framework/json/json.h"
#include "framework/utils/calendar.h"
#include "framework/utils/parsing.h"
#include "player/ports/server_types.h"

namespace redoubt {

BOOST_DESCRIBE_STRUCT(PendingDeletion, (), (request_time, out_time, nickname))

namespace ServerAnswers {
namespace {

Json ObjectOf(std::string_view answer) {
    Json fields = ParseJson(answer);
    if (!fields.is_object()) Fail("[server] the answer is not an object");
    return fields;
}

ServerAPIResponseStatus StatusIn(const Json& fields) {
    // The default is itself a `Json`, so `value` passes on whatever type the server wrote, and the
    // cast decides whether it can be read.
    return StaticUtils::CastJsonValue<ServerAPIResponseStatus>(fields.value("result_code", Json(0)));
}

/// The map that an answer holds under `field`; the server writes an empty one as an array.
template <class Map>
Map StoredMap(std::string_view answer, const char* field) {
    const Json fields = ObjectOf(answer);
    const ServerAPIResponseStatus status = StatusIn(fields);
    if (IsRefusal(status)) Fail("[server] reading {} failed, status={}", field, EnumName(status));
    // `{"result_code":0}` passes and goes on with a null, while `{}` throws, since nothing in it
    // shows that the server handled the request.
    if (!fields.contains(field) && !fields.contains("result_code")) Fail("[server] the answer has no {}", field);
    const Json stored = fields.value(field, Json());
    // An array gives an empty map without a look at its elements.
    return stored.is_array() ? Map{} : StaticUtils::CastJsonValue<Map>(stored);
}

}  // namespace

ServerAPIResponseStatus StatusOf(std::string_view answer) {
    return StatusIn(ObjectOf(answer));
}

LoginAnswer LoginOf(std::string_view answer) {
    const Json fields = ObjectOf(answer);
    LoginAnswer login{.status = StatusIn(fields)};
    if (login.status == ServerAPIResponseStatus::deleted_user) Populate(fields, login.deletion);
    if (!IsRefusal(login.status)) {
        // A missing `user_data` or `user_token` falls back to the empty text and passes. A token
        // of another type, such as a number or null, gets past this line and throws at the next.
        const Json token = fields.value("/user_data/user_token"_json_pointer, Json(""));
        if (!token.is_string()) Fail("[server] the login's token is no text");
        login.userToken = token.get<std::string>();
    }
    return login;
}

PlayerData StoredGames(std::string_view answer) {
    return StoredMap<PlayerData>(answer, "game_data");
}

Currencies StoredCoins(std::string_view answer) {
    return StoredMap<Currencies>(answer, "coin_data");
}

std::optional<LeaderboardInfo> BoardInfoOf(std::string_view answer) {
    return StaticUtils::CastJsonValue<std::optional<LeaderboardInfo>>(ObjectOf(answer).value("lb_data", Json()));
}

std::optional<LeaderboardRangeData> BoardRangeOf(std::string_view answer) {
    Json ranks = ObjectOf(answer).value("rank_data", Json());
    // For a player without an entry the server writes an empty array.
    if (ranks.is_object() && ranks.contains("rank_info") && ranks["rank_info"].is_array()) ranks.erase("rank_info");
    return StaticUtils::CastJsonValue<std::optional<LeaderboardRangeData>>(ranks);
}

DateTime ServerTimeOf(std::string_view answer) {
    // The text "86400" gives midnight UTC on 2 January 1970.
    return StaticUtils::UnixEpochToDateTime(StaticUtils::StringToInt(answer));
}

}  // namespace ServerAnswers
}  // namespace redoubt
