/*
 * Turns the server's raw fields into usable values: Unix seconds into date-times, and the JSON
 * text of an entry into its player data.
 */
#include "player/ports/server_types.h"

#include "framework/json/json.h"

namespace redoubt {

DateTime LeaderboardInfo::StartTime() const {
    return DateTime::FromUnixSeconds(start_time);
}

DateTime LeaderboardInfo::EndTime() const {
    return DateTime::FromUnixSeconds(end_time);
}

LeaderboardItemExtraData LeaderboardPlayerData::ExtraData() const {
    try {
        return StaticUtils::CastJsonValue<LeaderboardItemExtraData>(ParseJson(user_data));
    } catch (const DataError&) {
        // Only a DataError ends here; other exceptions reach the caller.
        return {.nickname = "ERROR", .country = std::nullopt};
    }
}

}  // namespace redoubt
