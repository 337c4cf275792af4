#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/modes.h"
#include "engine/core/bytes.h"
#include "engine/core/observable.h"
#include "engine/core/task.h"
#include "engine/net/http.h"
#include "framework/common/scene_singleton.h"
#include "online/server/server_answers.h"
#include "player/ports/server_types.h"

namespace redoubt {

/// The client of the game server: account, cloud save, currencies and leaderboards. It starts logged out.
///
/// A call makes one attempt. It throws when the server cannot be reached or its answer cannot be read, and, unless
/// said otherwise, at once while logged out. A refusal is no error where the call yields a status.
class ServerAPIController : public SceneSingleton<ServerAPIController> {
public:
    using Status = ServerAPIResponseStatus;
    using PlayerData = ServerAnswers::PlayerData;
    using Currencies = ServerAnswers::Currencies;

    struct LoginResult {
        bool loginSuccess = false;
        /// The account is banned or waits to be deleted, and its notice is open.
        bool restrictAccess = false;
        Status loginStatusCode = Status::unknown_error;

        bool operator==(const LoginResult&) const = default;
    };

    static constexpr const char* platform = "google";

    const Observable<bool>& LoggedInRx() const { return loggedIn; }
    /// The user id with which the last login was tried. A logout keeps it.
    const std::string& UID() const { return userId; }

    /// Throws only when already logged in. Any other failure is its result, and a dialog unless `ignoreError`.
    Task<LoginResult> Login(bool ignoreError);
    /// Also fine while logged out.
    Task<> Logout();
    Task<Status> DeleteAccount(int deleteAfterDays);
    /// Needs no login, which such an account cannot get.
    Task<Status> CancelDeleteAccount(std::string authCode, std::string accountId);
    Task<Status> PostToChangeNickname(std::string nickname);
    /// Deletes every save, and writes the settings of a nameless player who is to log in at the next start.
    static void ClearPlayerData();

    /// Sends all entries together. Yields the first refusal, else success.
    Task<Status> UploadPlayerData(PlayerData dic);
    Task<Status> UploadPlayerData(std::string key, std::string val);
    /// Empty only when the server holds none of them: a refusal throws, here and in `GetCurrency`.
    Task<PlayerData> DownloadPlayerData(std::vector<std::string> lKeys);
    Task<Currencies> GetCurrency(std::vector<std::string> lCurrencies);
    /// Brings the server's balances to these values. Yields the first refusal, else success.
    Task<Status> SaveCurrency(Currencies dicCurrencies);
    Task<Status> SaveCurrency(std::string name, std::int64_t oldVal, std::int64_t newVal);

    Task<std::optional<LeaderboardInfo>> GetLeaderboardInfo(LeaderboardType type);
    /// Ranks count from 1, both ends included. Empty when the answer cannot be read.
    Task<std::optional<LeaderboardRangeData>> GetLeaderboardRange(LeaderboardType type, int beginRank, int endRank);
    Task<Status> PostToLeaderboard(LeaderboardType type, LeaderboardItemExtraData extraData, std::int64_t score);
    Task<Status> PostToUserData(LeaderboardType type, LeaderboardItemExtraData extraData);

    /// In UTC. Needs no login and never throws: a failure is logged and yields nothing.
    static Task<std::optional<DateTime>> DownloadServerTime();

    /// Posts a form and yields the answer's text.
    static Task<std::string> SendRequest(std::string action, HttpFields form);
    /// The present second, encrypted: it vouches for the calls that need no login.
    static std::string GenerateAuthCode();
    static std::string EncryptString(std::string_view plainText, ByteSpan key, ByteSpan iv);

private:
    void Awake() override;

    void RequireLogin() const;
    /// Sends `fields` behind the game's code and the login token.
    Task<std::string> SendAsUser(std::string action, const HttpFields& fields) const;
    Task<std::string> SendForBoard(std::string action, LeaderboardType type, const HttpFields& fields = {}) const;
    static Task<std::string> SendForAccount(std::string action, std::string authCode, std::string userId);

    Task<LoginResult> TryLogin();
    static Task<ServerAnswers::LoginAnswer> LoginAPI(std::string authCode, std::string userId);

    Observable<std::string> userTokenRx;
    Observable<bool> loggedIn;
    std::string userId;
};

}  // namespace redoubt
