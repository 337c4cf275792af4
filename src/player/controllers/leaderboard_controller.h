#pragma once

#include "config/enums/modes.h"
#include "engine/core/global.h"
#include "engine/core/observable.h"
#include "engine/core/task.h"
#include "player/ports/server_types.h"

#include <cstdint>
#include <optional>

namespace redoubt {

struct LeaderboardModelItem;

struct WaveAndCoin {
    int wave = 0;
    int coin = 0;
};

/// Turns the results of endless battles into scores and posts them. A result that cannot be posted is kept as the
/// board's local best until it can be, or until its round is over.
class LeaderboardController {
public:
    /// A wave outranks any number of coins.
    static constexpr std::int64_t NUMBER_SPER_SCORE = 1'000'000'000;

    /// Flips when a new nickname has reached every board.
    static inline Global<Observable<bool>> notifyChangeNameServer;

    static std::int64_t ConvertValtoScore(int wave, int coin);
    static WaveAndCoin ConvertScoreToVal(std::int64_t score);

    /// The board of a map this week; the first board for a map that is not on offer.
    static LeaderboardType GetLeaderboardType(GameModeType mode, int stage);
    /// The board of a map in the first week that offers it.
    static LeaderboardType GetLeaderboardTypeWithValidate(GameModeType mode, int stage);
    static bool IsMapExist(GameModeType mode, int stage);

    static LeaderboardModelItem* GetMyLeaderboardLocal(LeaderboardType board);
    /// Keeps the better result.
    static void SetMyLeaderboardLocal(LeaderboardType board, int wave, int coin, int round);
    static void ResetMyLeaderboardLocal(LeaderboardType board);

    /// Posts a battle's result, or keeps it when the player is logged out or the post fails.
    static Task<> SetMyLeaderboard(LeaderboardType board, int wave, int coin, int round);
    static Task<> SetMyLeaderboard(GameModeType mode, int stage, int wave, int coin, int round);
    /// True when the server took the score.
    static Task<bool> SetMyLeaderboardSever(LeaderboardType board, int wave, int coin);
    /// Posts the local bests of the running rounds and drops the others.
    static Task<> SetLocalToServer();

    /// Empty while logged out.
    static Task<std::optional<LeaderboardInfo>> GetLeaderboardInfo(LeaderboardType board);
    static Task<std::optional<LeaderboardInfo>> GetLeaderboardInfo(GameModeType mode, int stage);
    /// The top fifty and the player's own entry. Needs a login.
    static Task<std::optional<LeaderboardRangeData>> GetLeaderboardFromServer(LeaderboardType board);

    /// Pushes the nickname to every board, behind the loading overlay.
    static Task<> ChangeNickNameSever();
};

}  // namespace redoubt
