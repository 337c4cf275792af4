/*
 * Answers every request to the offline server with a task that has already failed. The methods
 * ignore their arguments and differ only in the answer type they pass to LoginNeeded. Nothing is
 * thrown at the call itself, so the caller finds the error in the task.
 */
#include "player/ports/game_server.h"

#include <stdexcept>

namespace redoubt {

namespace {

// Answer appears in no parameter, so it cannot be deduced and each caller has to name it.
template <class Answer>
Task<Answer> LoginNeeded() {
    TaskCompletionSource<Answer> request;
    request.SetException(
        std::make_exception_ptr(std::runtime_error("[server] you need to login before send any requests")));
    return request.GetTask();
}

}  // namespace

Task<ServerAPIResponseStatus> OfflineGameServer::UploadPlayerData(OrderedMap<std::string, std::string>) {
    return LoginNeeded<ServerAPIResponseStatus>();
}

Task<ServerAPIResponseStatus> OfflineGameServer::SaveCurrency(OrderedMap<std::string, std::int64_t>) {
    return LoginNeeded<ServerAPIResponseStatus>();
}

Task<ServerAPIResponseStatus> OfflineGameServer::PostToLeaderboard(LeaderboardType, LeaderboardItemExtraData,
                                                                   std::int64_t) {
    return LoginNeeded<ServerAPIResponseStatus>();
}

Task<ServerAPIResponseStatus> OfflineGameServer::PostToUserData(LeaderboardType, LeaderboardItemExtraData) {
    return LoginNeeded<ServerAPIResponseStatus>();
}

// An empty optional would be a normal answer, so being offline is reported as an error instead.
Task<std::optional<LeaderboardInfo>> OfflineGameServer::GetLeaderboardInfo(LeaderboardType) {
    return LoginNeeded<std::optional<LeaderboardInfo>>();
}

Task<std::optional<LeaderboardRangeData>> OfflineGameServer::GetLeaderboardRange(LeaderboardType, int, int) {
    return LoginNeeded<std::optional<LeaderboardRangeData>>();
}

}  // namespace redoubt
