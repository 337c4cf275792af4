/*
 * Sends the client's requests: it joins host and action, adds the game's code and either the login
 * token or an auth code, and posts the form. `Awake` ties the login state to the token, and
 * `RequireLogin` reads that state. The config is fetched anew for each request, so a newly chosen
 * server counts from the next one on. The server time comes from a host of its own and needs
 * neither token nor code.
 */
#include "engine/core/log.h"
#include "engine/net/crypto.h"
#include "framework/json/json.h"
#include "framework/utils/calendar.h"
#include "framework/utils/web.h"
#include "online/server/server_answers.h"
#include "online/server/server_api_config.h"
#include "online/server/server_api_controller.h"

namespace redoubt {
namespace {

constexpr std::size_t keySize = 32;

ServerAPIConfig ChosenServer() {
    // Throws before a request can be built on an empty host. Callers that need just the game's
    // code read the config directly instead.
    ServerAPIConfig config = ServerAPIConfig::instance();
    if (config.host().empty()) Fail("[server] the game is offline: no server is chosen");
    return config;
}

}  // namespace

void ServerAPIController::Awake() {
    SceneSingleton::Awake();
    // The flag follows the token: a non-empty token means logged in and an empty one logged out,
    // so code that changes the token need not set the flag as well.
    Subscribe(userTokenRx, [this](const std::string& token) { loggedIn.Set(!token.empty()); });
    if (ServerAPIConfig::instance().isDev)
        Log::Error("[server] using dev environment, need to switch to live when release game");
}

Task<std::string> ServerAPIController::SendRequest(std::string action, HttpFields form) {
    // The slash is added here, so a host must not end with one nor an action begin with one.
    // `form` is taken by value, which keeps it alive in the coroutine while the request runs.
    co_return co_await StaticUtils::PostHttpRequest(ChosenServer().host() + "/" + action, form);
}

void ServerAPIController::RequireLogin() const {
    if (!loggedIn.Get()) Fail("[server] you need to login before send any requests");
}

Task<std::string> ServerAPIController::SendAsUser(std::string action, const HttpFields& fields) const {
    // The token is copied now, so a logout does not change a request already under way.
    HttpFields form{{"game_code", ServerAPIConfig::instance().gameCode}, {"user_token", userTokenRx.Get()}};
    for (const auto& [name, value] : fields) form[name] = value;
    return SendRequest(std::move(action), std::move(form));
}

Task<std::string> ServerAPIController::SendForAccount(std::string action, std::string authCode, std::string userId) {
    return SendRequest(std::move(action), {{"game_code", ServerAPIConfig::instance().gameCode},
                                           {"auth_code", std::move(authCode)},
                                           {"platform", platform},
                                           {"user_id", std::move(userId)}});
}

std::string ServerAPIController::GenerateAuthCode() {
    const ServerAPIConfig config = ChosenServer();
    const Bytes key = FromBase64(config.auth_key());
    // Has to come before `first(keySize)`, which needs at least that many bytes. A longer key is
    // cut: of 48 bytes the first 32 are used.
    if (key.size() < keySize) Fail("[server] the key has fewer than {} bytes", keySize);
    const std::string now = std::to_string(StaticUtils::DateTimeToUnixEpoch(DateTime::UtcNow()));
    return EncryptString(now, ByteSpan(key).first(keySize), FromBase64(config.auth_iv()));
}

std::string ServerAPIController::EncryptString(std::string_view plainText, ByteSpan key, ByteSpan iv) {
    // The cipher yields raw bytes, and Base64 makes them text that a form can carry.
    return ToBase64(AesEncrypt(AsBytes(plainText), key, iv));
}

Task<std::optional<DateTime>> ServerAPIController::DownloadServerTime() {
    try {
        const std::string host = ServerAPIConfig::instance().timeHost;
        // Thrown inside the `try`, so a missing host ends like a failed request: logged, with an
        // empty result.
        if (host.empty()) Fail("no time host is set");
        const HttpGetResult answer = co_await StaticUtils::GetHttpRequest(host + "/ts", true);
        co_return ServerAnswers::ServerTimeOf(answer.resultAsText);
    } catch (const std::exception& error) {
        Log::Error("[DOWNLOAD SERVER TIME] {}", error.what());
        co_return std::nullopt;
    }
}

}  // namespace redoubt
