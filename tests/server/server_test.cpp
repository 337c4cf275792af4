/*
 * Tests the local game server through its own HTTP calls: sign-in, saves, coins, account deletion,
 * nicknames and weekly rankings. The fixture owns an engine and a server with a folder to itself;
 * Post joins Send, which posts a form, with Await, which runs frames until the answer is there and
 * parses it as JSON. Signing in comes first, since its answer holds the token that the other calls
 * of a user pass along. SetClock moves the server's time, so that weeks pass at once.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/net/crypto.h"
#include "engine/net/http.h"
#include "online/standins/local_server.h"

namespace redoubt {
namespace {

using nlohmann::json;

constexpr std::int64_t day = 86'400;
constexpr std::int64_t seasonStart = 1'700'000'000;

class Server : public testing::Test {
protected:
    // One day into the first week, so a ranking round is already running when a test begins.
    Server() { SetClock(seasonStart + day); }
    ~Server() override {
        // The server has to go before the folder it works in is removed.
        server.reset();
        std::filesystem::remove_all(options.folder);
    }

    Task<HttpResponse> Send(const std::string& action, HttpFields form) {
        form["game_code"] = "game";
        return Http::Send(HttpRequest::Form(server->Url() + "/" + action, form));
    }
    json Await(const Task<HttpResponse>& request) {
        // The network's part ends first; the frames after it let the task take up its answer.
        Http::WaitForPendingRequests();
        while (!request.IsDone()) engine.RunFrame();
        return json::parse(request.Result().body);
    }
    json Post(const std::string& action, HttpFields form) { return Await(Send(action, std::move(form))); }
    int Code(const std::string& action, HttpFields form) { return Post(action, std::move(form))["result_code"]; }

    HttpFields Identity(const std::string& user) {
        // Key and vector are asked of the server at each call, so an identity also suits a server
        // that has been started anew.
        const Bytes code =
            AesEncrypt(AsBytes("1800000000"), FromBase64(server->AuthKey()), FromBase64(server->AuthIv()));
        return {{"auth_code", ToBase64(code)}, {"user_id", user}};
    }
    // Signing in also creates the user if the name is new, so a test needs no separate
    // registration.
    std::string Token(const std::string& user) { return Post("user/info", Identity(user))["user_data"]["user_token"]; }
    void SetClock(std::int64_t now) { Post("test/clock", {{"now", std::to_string(now)}}); }

    Engine engine;
    // The process id keeps test programs that run side by side out of each other's folders.
    LocalServerOptions options{.folder = testing::TempDir() + "redoubt-server-" + std::to_string(getpid()),
                               .gameCode = "game",
                               .boards = {{"weekly", seasonStart}},
                               .testHooks = true};
    std::optional<LocalServer> server{options};
};

TEST_F(Server, LetsInOnlyThoseWhoHoldItsKeyAndAreNotBanned) {
    EXPECT_EQ(Code("user/info", {{"auth_code", "AAAAAAAAAAAAAAAAAAAAAA=="}, {"user_id", "ann"}}), -98);
    EXPECT_EQ(Code("user/info", {{"user_id", "ann"}}), -9);
    // 2 answers a user's first sign-in, 1 a later one.
    EXPECT_EQ(Code("user/info", Identity("ann")), 2);
    EXPECT_EQ(Code("user/info", Identity("ann")), 1);

    // Fetched before the ban, so the last check shows that a ban also stops a user who is already
    // signed in.
    const std::string token = Token("ann");
    Post("test/ban", {{"user_id", "ann"}, {"until", std::to_string(seasonStart + 9 * day)}});
    EXPECT_EQ(Code("user/info", Identity("ann")), -11);
    EXPECT_EQ(Code("game/get", {{"user_token", token}, {"game_key", "a"}}), -21);
}

TEST_F(Server, KeepsEachUsersSavesApartAndAcrossARestart) {
    const std::string ann = Token("ann");
    // Quotes, SQL and the form's own separators have to come back unchanged, in a text of more
    // than 100,000 characters.
    const std::string text = "'); DROP TABLE saves; -- a+b=c&d " + std::string(100'000, 'x');
    std::vector<Task<HttpResponse>> uploads;
    // All sixteen are sent before the first answer is awaited, so the saves may overlap on the
    // server.
    for (int i = 0; i < 16; ++i) {
        uploads.push_back(
            Send("game/save", {{"user_token", ann}, {"game_key", std::to_string(i)}, {"game_data", text}}));
    }
    for (const auto& upload : uploads) EXPECT_EQ(Await(upload)["result_code"], 1);
    for (int repeat = 0; repeat < 2; ++repeat) {
        // The amount is 2^53 + 1, which a double cannot hold, so a detour through floating point
        // would show. The balance becomes amount plus change, ending in 995, and the same call
        // repeated leaves it there.
        Post("coin/save",
             {{"user_token", ann}, {"coin_code", "gold"}, {"coin_amount", "9007199254740993"}, {"change_coin", "2"}});
    }

    // emplace destroys the old server before it starts the next on the same folder; the token and
    // the saves have to survive that.
    server.emplace(options);
    EXPECT_EQ(Post("game/get", {{"user_token", ann}, {"game_key", "3,none"}})["game_data"], (json{{"3", text}}));
    EXPECT_EQ(Post("coin/get", {{"user_token", ann}, {"coin_code", "gold"}})["coin_data"]["gold"], 9007199254740995);
    EXPECT_EQ(Post("game/get", {{"user_token", Token("bob")}, {"game_key", "3"}})["game_data"], json::array());
}

TEST_F(Server, ADeletionCanBeCancelledUntilItErasesTheAccount) {
    Post("game/save", {{"user_token", Token("ann")}, {"game_key", "a"}, {"game_data", "1"}});
    Post("user/out", {{"user_token", Token("ann")}, {"delay_day", "30"}});
    const json pending = Post("user/info", Identity("ann"));
    EXPECT_EQ(pending["result_code"], -19);
    EXPECT_EQ(pending["out_time"].get<std::int64_t>() - pending["request_time"].get<std::int64_t>(), 30 * day);

    Post("user/cancel", Identity("ann"));
    EXPECT_EQ(Code("user/out", {{"user_token", Token("ann")}, {"delay_day", "30"}}), 1);
    // The second request is made on day 1 and falls due on day 31. On day 32 the account is gone,
    // and signing in makes a new one.
    SetClock(seasonStart + 32 * day);
    EXPECT_EQ(Code("user/info", Identity("ann")), 2);
    EXPECT_EQ(Post("game/get", {{"user_token", Token("ann")}, {"game_key", "a"}})["game_data"], json::array());
}

TEST_F(Server, RefusesARepeatedOrProhibitedNickname) {
    const std::string token = Token("ann");
    for (auto [nickname, code] : {std::pair{"Ann", 1}, {"Ann", -2}, {"TheAdMin", -3}, {"Anne", 1}}) {
        EXPECT_EQ(Code("user/nick", {{"user_token", token}, {"nickname", nickname}}), code) << nickname;
    }
}

TEST_F(Server, RanksBestScoresWithinTheWeek) {
    // Ann's 10 does not replace her 50, so bob's 70 and cy's 60 stand before her. She is third and
    // outside the two ranks asked for, but rank_info reports her all the same.
    for (auto [user, score] : {std::pair{"ann", "50"}, {"bob", "70"}, {"ann", "10"}, {"cy", "60"}}) {
        Post("leaderboard/save",
             {{"user_token", Token(user)}, {"lb_code", "weekly"}, {"score", score}, {"user_data", user}});
    }
    const HttpFields topTwo{
        {"user_token", Token("ann")}, {"lb_code", "weekly"}, {"rank_start", "1"}, {"rank_end", "2"}};
    EXPECT_EQ(Post("leaderboard/range", topTwo)["rank_data"], R"({
        "rank_list": [{"rank": 1, "score": 70, "user_data": "bob"}, {"rank": 2, "score": 60, "user_data": "cy"}],
        "rank_info": {"rank": 3, "score": 50, "user_data": "ann"}})"_json);

    // Exactly seven days after the start the second round begins, and no score is carried over.
    SetClock(seasonStart + 7 * day);
    EXPECT_EQ(Post("leaderboard/info", topTwo)["lb_data"]["round"], 2);
    EXPECT_EQ(Post("leaderboard/range", topTwo)["rank_data"], R"({"rank_list": [], "rank_info": []})"_json);
}

}  // namespace
}  // namespace redoubt
