#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "player/ports/server_status.h"
#include "widgets/ports/dialogs_port.h"

namespace redoubt {

struct LeaderboardInfo;
struct LeaderboardRangeData;

/// How the game server's answers are read: plain functions of the answer's text, which trust no field to be there or
/// to have its type. An answer that cannot be read throws a `std::exception`, most often `DataError`.
namespace ServerAnswers {

using PlayerData = OrderedMap<std::string, std::string>;
using Currencies = OrderedMap<std::string, std::int64_t>;

struct LoginAnswer {
    ServerAPIResponseStatus status{};
    /// Empty after a refusal.
    std::string userToken;
    /// Filled only for an account that waits to be deleted.
    PendingDeletion deletion;
};

/// The `result_code`; an answer without one succeeded.
ServerAPIResponseStatus StatusOf(std::string_view answer);
LoginAnswer LoginOf(std::string_view answer);

/// The saves or balances that the server holds. A refusal throws: no failure may read as "nothing stored", for callers
/// then overwrite what is.
PlayerData StoredGames(std::string_view answer);
Currencies StoredCoins(std::string_view answer);

std::optional<LeaderboardInfo> BoardInfoOf(std::string_view answer);
std::optional<LeaderboardRangeData> BoardRangeOf(std::string_view answer);

/// The time server's answer: Unix seconds as text.
DateTime ServerTimeOf(std::string_view answer);

}  // namespace ServerAnswers
}  // namespace redoubt
