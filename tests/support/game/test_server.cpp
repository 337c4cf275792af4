/*
 * Runs a local server process and steers it through its test hooks, which are form posts below
 * /test/. Ban, Inject and Refuse go through Post, which returns only when no request is pending,
 * so what they set holds for the next request of the game. A background task sends the engine's
 * time once a second.
 */
#include "support/game/test_server.h"

#include <fmt/core.h>

#include "engine/core/date_time.h"
#include "online/server/server_choice.h"

namespace redoubt {
namespace {

HttpFields ClockReading() {
    return {{"now", std::to_string(DateTime::UtcNow().ToUnixSeconds())}};
}

// The url is taken by value because the task outlives the call that starts it.
Task<> KeepSettingClock(std::string url) {
    while (true) {
        co_await Delay(1);
        Http::Send(HttpRequest::Form(url + "/test/clock", ClockReading())).Forget();
    }
}

}  // namespace

TestServer::TestServer(const std::filesystem::path& folder, int promotionRate)
    : options(LocalServerFromSettings(folder)) {
    options.testHooks = true;
    options.promotionRate = promotionRate;
    url = process.emplace(options).Url();
    // Keeps the port that the process came up on: a url ending in ":8123" gives 8123. Restart then
    // uses it again, and games that hold the url still reach the server.
    options.port = std::stoi(url.substr(url.rfind(':') + 1));
}

GameOptions TestServer::Joined(GameOptions game) const {
    game.serverUrl = url;
    game.serverKeyFile = options.folder / "key.json";
    return game;
}

void TestServer::FollowClock() {
    Post("clock", ClockReading());
    KeepSettingClock(url).Forget();
}

void TestServer::Ban(const std::string& userId, double days) {
    Post("ban", {{"user_id", userId}, {"until", std::to_string(DateTime::UtcNow().AddDays(days).ToUnixSeconds())}});
}

void TestServer::Inject(const Fault& fault) {
    HttpFields form{{"action", fault.action},
                    {"status", std::to_string(fault.httpStatus)},
                    {"delay_ms", std::to_string(fault.delayMs)},
                    {"times", std::to_string(fault.times)},
                    {"skip", std::to_string(fault.skip)}};
    // Sent only when set; leaving the field out lets the request be carried out.
    if (fault.body) form["body"] = *fault.body;
    Post("fault", form);
}

void TestServer::Refuse(const std::string& action, int resultCode, int times) {
    Inject({.action = action, .body = fmt::format(R"({{"result_code":{}}})", resultCode), .times = times});
}

void TestServer::Restart() {
    // The old process is destroyed before the new one is built, so the two never share the port or
    // the folder.
    process.emplace(options);
    Post("clock", ClockReading());
}

void TestServer::Post(const std::string& hook, const HttpFields& form) const {
    Http::Send(HttpRequest::Form(url + "/test/" + hook, form)).Forget();
    Http::WaitForPendingRequests();
}

}  // namespace redoubt
