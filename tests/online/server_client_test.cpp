/*
 * Runs the client against a test server, from the login through saves, currency and leaderboards
 * to the server's time. The fixture stands logged out in the menu with a local server; a test logs
 * in, may inject, refuse or ban on the server's side, and waits for the client's tasks by stepping
 * the game. Restarts with a shifted clock show what a later start makes of the stored state. The
 * tests at the end do without the fixture, as they need no server, a silent one or two devices.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/net/crypto.h"
#include "online/server/server_api_config.h"
#include "online_game.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/setting_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/models/setting_model.h"
#include "player/models/statistic_model.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {
namespace {

using enum ServerAPIResponseStatus;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using LoginResult = ServerAPIController::LoginResult;
using Currencies = ServerAPIController::Currencies;

// In seconds, the unit in which a restart moves the clock.
constexpr double day = 86'400;
constexpr auto board = LeaderboardType::infinity_mode_ranking_2;

class ServerClient : public testing::Test {
protected:
    ServerClient() { game.Enter(); }

    // Logs out first, because a login on top of another throws. The UID is set before the login,
    // which then needs no sign-in dialog.
    LoginResult LogInAs(const std::string& user, bool ignoreError = true) {
        game.Await(Client().Logout());
        GetPlayerModel<SettingModel>().UID = user;
        return game.Await(Client().Login(ignoreError));
    }
    // Asks the server and not the device, whose balance may differ.
    Currencies CloudGold() { return game.Await(Client().GetCurrency({"currencyGold"})); }
    void RestartGame(double secondsLater = 0) {
        game.Relaunch(secondsLater);
        game.Enter();
    }

    OnlineGame game{{.serverUrl = "local"}};
};

TEST_F(ServerClient, SignsInOnceAndLogsInByItselfAtLaterStarts) {
    // With errors not ignored, a cancelled sign-in tells the player and gives an empty result
    // instead of throwing.
    const auto cancelled = Client().Login(false);
    game.Tap("TestDialog/btnDecline");
    EXPECT_EQ(game.Await(cancelled), LoginResult{});
    game.Expect("Could not log in");
    game.Tap("btnOk");

    game.LogIn();
    EXPECT_EQ(GetPlayerModel<StatisticModel>().installDate.Date(), DateTime(2027, 1, 4));
    EXPECT_THAT([&] { game.Await(Client().Login(true)); },
                ThrowsMessage<std::exception>(HasSubstr("logged in already")));

    // The clock now stands at 01-07. The login comes from the start itself, and the install date
    // must stay that of the first login.
    RestartGame(3 * day);
    EXPECT_TRUE(Client().LoggedInRx().Get());
    EXPECT_EQ(Client().UID(), "test-commander");
    EXPECT_EQ(GetPlayerModel<SettingModel>().lastLoginStatus, success);
    EXPECT_EQ(GetPlayerModel<StatisticModel>().installDate.Date(), DateTime(2027, 1, 4));
}

TEST_F(ServerClient, LogsInOnlyOnAnAnswerWithAToken) {
    struct Case {
        const char* body;
        int httpStatus;
        bool logsIn;
    };
    // The token decides together with the result code: a token without a code logs in, while an
    // empty or missing token, or a refusal that carries one, does not. Text that is no JSON and a
    // failed request count as failures too.
    for (const auto& [body, httpStatus, logsIn] :
         {Case{R"({"user_data":{"user_token":"t"}})", 200, true},
          {R"({"result_code":1,"user_data":{"user_token":""}})", 200, false},
          {R"({"result_code":1})", 200, false},
          {R"({"result_code":-98,"user_data":{"user_token":"t"}})", 200, false},
          {"<html>", 200, false},
          {"busy", 503, false}}) {
        game.Server().Inject({.action = "user/info", .body = body, .httpStatus = httpStatus});
        // An answer without a result_code still logs in, and its status then reads as
        // leaderboard_didnot_save_score.
        const LoginResult expected = logsIn ? LoginResult{true, false, leaderboard_didnot_save_score} : LoginResult{};
        EXPECT_EQ(LogInAs("ann"), expected) << body;
        EXPECT_EQ(Client().LoggedInRx().Get(), logsIn) << body;
    }
    EXPECT_FALSE(game.IsShown("PopupYesNoOk"));
    // The last case left the client logged out. These calls fail before they wait for anything, so
    // their results can be read without stepping a frame.
    for (const auto& call : {Client().DeleteAccount(1), Client().PostToChangeNickname("x"), Client().SaveCurrency({}),
                             Client().UploadPlayerData({}), Client().PostToUserData(board, {})}) {
        EXPECT_THAT([&] { call.Result(); }, ThrowsMessage<std::exception>(HasSubstr("you need to login")));
    }
}

TEST_F(ServerClient, TheAuthCodeIsThePresentSecondUnderTheKeysFirst32Bytes) {
    // The key has eight bytes more than are used: decrypting with its first 32 gives back the
    // text, the Unix second in decimal digits.
    const Bytes key(40, 7), iv(16, 1);
    *ServerAPIConfig::endpoint = {"http://127.0.0.1", ToBase64(key), ToBase64(iv)};
    const Bytes plain = AesDecrypt(FromBase64(ServerAPIController::GenerateAuthCode()), Bytes(32, 7), iv);
    EXPECT_EQ(AsText(plain), std::to_string(DateTime::UtcNow().ToUnixSeconds()));

    (*ServerAPIConfig::endpoint)->auth_key = ToBase64(Bytes(31, 7));
    // One byte short of 32 has to throw and must not be padded.
    EXPECT_ANY_THROW(ServerAPIController::GenerateAuthCode());
}

TEST_F(ServerClient, ShowsABanInTheMenuEvenIfTheAnswerCameDuringLoading) {
    game.LogIn();
    game.Server().Ban("test-commander", 2);
    RestartGame();
    // The noted scene is the proof: an answer handled as soon as it came would have noted the
    // loading scene.
    EXPECT_THAT(game.dialogs->opened, ElementsAre("ban in 3-menu"));
    EXPECT_FALSE(Client().LoggedInRx().Get());
    EXPECT_EQ(GetPlayerModel<SettingModel>().lastLoginStatus, banned_user);

    // Three days later the ban has run out, and the start logs in again by itself.
    RestartGame(3 * day);
    EXPECT_TRUE(Client().LoggedInRx().Get());
}

TEST_F(ServerClient, APendingDeletionWipesTheDeviceAndCanBeCancelled) {
    game.LogIn();
    // Uploaded before the deletion, so the cloud holds a balance that the wiped device can be
    // compared with.
    CurrencyController::SetCurrencyGold(777);
    game.Await(PlayerModelManager::UploadPlayerData());
    ASSERT_EQ(game.Await(Client().DeleteAccount(30)), success);

    RestartGame(day);
    EXPECT_THAT(game.dialogs->opened, ElementsAre("deletion in 3-menu"));
    // The account stays for the 30 days asked for, given in seconds: 30 times 86,400 is 2,592,000.
    EXPECT_EQ(game.dialogs->deletion.out_time - game.dialogs->deletion.request_time, 30 * day);
    EXPECT_EQ(SettingController::GetUID(), "");

    // This start runs on the wiped device. Its notes of dialogs are new, so the single entry means
    // that the dialog came up again.
    RestartGame();
    EXPECT_NE(CurrencyController::GetCurrencyGold(), 777);
    EXPECT_THAT(game.dialogs->opened, ElementsAre("deletion in 3-menu")) << "the wiped device still knows its user";
    // Works without a login, since the code and the UID are passed along. Afterwards the login
    // succeeds and the 777 are still in the cloud: the wipe touched the device alone.
    EXPECT_EQ(game.Await(Client().CancelDeleteAccount(ServerAPIController::GenerateAuthCode(), Client().UID())),
              success);
    EXPECT_EQ(game.Await(Client().Login(true)).loginStatusCode, success);
    EXPECT_EQ(CloudGold(), (Currencies{{"currencyGold", 777}}));
}

TEST_F(ServerClient, AfterTheDeletionTheNextStartLeavesThePlayerLoggedOut) {
    game.LogIn();
    game.Await(Client().DeleteAccount(30));
    RestartGame();
    // After 31 days the 30 are over and the account is gone, so the sign-in accepted below is
    // answered with new_login. The player still stays logged out, and needToLogin is cleared.
    RestartGame(31 * day);
    game.Tap("TestDialog/btnAccept");
    game.Until([] { return GetPlayerModel<SettingModel>().lastLoginStatus == new_login; }, "the login's end");
    EXPECT_FALSE(Client().LoggedInRx().Get());
    EXPECT_FALSE(GetPlayerModel<SettingModel>().needToLogin);
}

TEST_F(ServerClient, NoFailureReadsAsAnEmptyCloudOrChangesIt) {
    game.LogIn();
    // The true empty cloud, which gives an empty map; the failures below must not be mistaken for
    // it.
    EXPECT_TRUE(game.Await(Client().DownloadPlayerData({"a"})).empty());
    game.Await(Client().SaveCurrency({{"currencyGold", 500}}));

    for (const char* body :
         {R"({"result_code":-21})", "{}", "[]", "null", "", R"({"result_code":1,"game_data":3,"coin_data":3})"}) {
        // Matches any request and serves twice, once for each of the two calls, so the reading
        // after the loop gets the server's real answer.
        game.Server().Inject({.action = "*", .body = body, .times = 2});
        EXPECT_ANY_THROW(game.Await(Client().DownloadPlayerData({"a"}))) << body;
        EXPECT_ANY_THROW(game.Await(Client().SaveCurrency({{"currencyGold", 9}}))) << body;
    }
    // The 500 from before the failures, and none of the attempted 9.
    EXPECT_EQ(CloudGold(), (Currencies{{"currencyGold", 500}}));
}

TEST_F(ServerClient, AnUploadReportsARefusalAndStillSendsTheRest) {
    game.LogIn();
    EXPECT_EQ(game.Await(Client().UploadPlayerData({})), success);
    game.Server().Refuse("game/save", -99);
    // Each model is sent in a request of its own. One of the three is refused, the other two
    // arrive, and the result still reports the refusal.
    EXPECT_EQ(game.Await(Client().UploadPlayerData({{"a", "1"}, {"b", "2"}, {"c", "3"}})), internal_server_error);
    EXPECT_EQ(game.Await(Client().DownloadPlayerData({"a", "b", "c"})).size(), 2u);

    // 2^53 + 1 is 9,007,199,254,740,993, which a double would round to an even neighbour, so the
    // balance has to stay an integer all the way. The 40 afterwards shows that a balance can also
    // go down.
    for (const std::int64_t gold : {(1LL << 53) + 1, 40LL}) {
        EXPECT_EQ(game.Await(Client().SaveCurrency({{"currencyGold", gold}})), success);
        EXPECT_EQ(CloudGold(), (Currencies{{"currencyGold", gold}}));
    }
    // Lies in wait for the next save, which would report it if a request went out.
    game.Server().Refuse("coin/save", -99);
    EXPECT_EQ(game.Await(Client().SaveCurrency({{"currencyGold", 40}})), success) << "an equal balance is not sent";
}

TEST_F(ServerClient, RanksScoresAndCarriesNames) {
    LogInAs("ann");
    EXPECT_EQ(game.Await(Client().PostToChangeNickname("admin")), prohibited_words);
    // The name holds characters that separate or encode form fields and must come back unchanged.
    // The score is above the 32-bit range.
    EXPECT_EQ(game.Await(Client().PostToLeaderboard(board, {"A&n+n=", "USD"}, 12'000'000'345)), success);
    const auto info = game.Await(Client().GetLeaderboardInfo(board));
    // The board runs from Monday to Monday.
    EXPECT_EQ(info.value().StartTime(), DateTime(2027, 1, 4));
    EXPECT_EQ(info.value().EndTime(), DateTime(2027, 1, 11));

    LogInAs("bob");
    auto ranks = game.Await(Client().GetLeaderboardRange(board, 1, 50)).value();
    EXPECT_EQ(ranks.rank_list.at(0).score, 12'000'000'345);
    EXPECT_EQ(ranks.rank_list.at(0).ExtraData().nickname, "A&n+n=");
    // Bob has no score yet, so he has no entry of his own.
    EXPECT_FALSE(ranks.rank_info);

    game.Await(Client().PostToLeaderboard(board, {"Bob", "KRW"}, 5));
    // Replaces the name and country of the entry without a new score, so the rank stays 2.
    game.Await(Client().PostToUserData(board, {"로버트", "KRW"}));
    ranks = game.Await(Client().GetLeaderboardRange(board, 1, 50)).value();
    EXPECT_EQ(ranks.rank_info.value().rank, 2);
    EXPECT_EQ(ranks.rank_info.value().ExtraData().nickname, "로버트");

    // A board that cannot be read gives no value and does not throw.
    for (const char* body : {"<html>", R"({"rank_data":{"rank_list":3}})", R"({"result_code":-21})"}) {
        game.Server().Inject({.action = "leaderboard/range", .body = body});
        EXPECT_FALSE(game.Await(Client().GetLeaderboardRange(board, 1, 50))) << body;
    }
}

TEST_F(ServerClient, ARangeAnswerOfNeitherShapeIsLoggedWithItsTextAndGivesNoBoard) {
    LogInAs("ann");
    // Nothing here removes the listener, so it shares the vector and does not refer to a local
    // that ends with the test.
    auto errors = std::make_shared<std::vector<std::string>>();
    Log::Listen([errors](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors->emplace_back(line);
    });
    for (const char* body : {"[]", "null", "5", "<html>"}) {
        errors->clear();
        game.Server().Inject({.action = "leaderboard/range", .body = body});
        EXPECT_FALSE(game.Await(Client().GetLeaderboardRange(board, 1, 50))) << body;
        // Two entries: the message, then the answer's text just as it came.
        EXPECT_THAT(*errors, ElementsAre("[server] deserialize leaderboard data failed, json below", body));
    }
    errors->clear();
    game.Server().Inject({.action = "leaderboard/range", .body = R"({"result_code":-21})"});
    EXPECT_FALSE(game.Await(Client().GetLeaderboardRange(board, 1, 50)));
    EXPECT_THAT(*errors, testing::IsEmpty()) << "an answer without ranks is no broken one";
}

TEST_F(ServerClient, TakesTheServersTimeOnlyAsA32BitNumber) {
    // 1,800,000,000 seconds after 1970 is 2027-01-15, 8:00 UTC, eleven days past the day on which
    // the test starts. The restart has to take that time over.
    game.Server().Inject({.action = "ts", .body = "1800000000"});
    RestartGame();
    EXPECT_EQ(TimeMenuController::UtcNow().Date(), DateTime(2027, 1, 15));
    auto errors = std::make_shared<std::vector<std::string>>();
    Log::Listen([errors](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors->emplace_back(line);
    });
    // 2,147,483,648 is one more than a signed 32-bit number can hold.
    for (const char* body : {"2147483648", "soon", ""}) {
        game.Server().Inject({.action = "ts", .body = body});
        EXPECT_FALSE(game.Await(ServerAPIController::DownloadServerTime())) << body;
    }
    EXPECT_THAT(*errors, testing::Each(testing::StartsWith("[DOWNLOAD SERVER TIME] ")));
    // Each also accepts an empty list, so the count is checked on its own.
    EXPECT_EQ(errors->size(), 3u);
}

TEST(NoServer, HasNoTimeToGiveAndSaysSo) {
    OnlineGame game;
    game.Enter();
    auto errors = std::make_shared<std::vector<std::string>>();
    // Keeps lines of all levels, so the single one expected below is all that the call logs.
    Log::Listen([errors](Log::Level, std::string_view line) { errors->emplace_back(line); });
    EXPECT_FALSE(game.Await(ServerAPIController::DownloadServerTime()));
    EXPECT_THAT(*errors, ElementsAre(testing::StartsWith("[DOWNLOAD SERVER TIME] ")));
}

TEST_F(ServerClient, TheGameStartsWithItsSaveWhenTheServerTalksNonsenseOrIsDown) {
    game.LogIn();
    CurrencyController::SetCurrencyGold(777);
    game.Server().Inject({.action = "*", .body = "\x01nonsense", .times = 1000});
    // The first start gets nonsense for an answer and the second finds the server stopped, because
    // Stop comes at the end of a pass. Both must keep the saved gold.
    for (int start = 0; start < 2; ++start) {
        RestartGame();
        EXPECT_FALSE(Client().LoggedInRx().Get());
        EXPECT_FALSE(TimeMenuController::IsUsedTimeFromAPI());
        EXPECT_EQ(CurrencyController::GetCurrencyGold(), 777);
        game.Server().Stop();
    }
}

TEST(CloudSave, IsRestoredOnAnotherDeviceAfterTheServerRestarted) {
    const TemporaryFolder folder;
    TestServer server(folder.Path());
    {
        OnlineGame first(server.Joined());
        first.Enter();
        first.LogIn();
        StageController::UnlockStage(5, true);
        CurrencyController::SetCurrencyGold(4321);
        ASSERT_EQ(first.Await(PlayerModelManager::UploadPlayerData()), success);
        // Restarted after the upload, so the second device can get the save only from what the
        // server has stored in its folder.
        server.Restart();
    }
    OnlineGame second(server.Joined());
    second.Enter();
    second.LogIn();
    // The models and the gold come from two separate requests, and Decode puts them together. The
    // relaunch then shows that the restored state was also stored on the device.
    const auto models = second.Await(Client().DownloadPlayerData(PlayerModelManager::GetListModelNames()));
    PlayerModelManager::instance->Decode(models, second.Await(Client().GetCurrency({"currencyGold"})));
    second.Relaunch();
    second.Enter();
    // Unlocking stage 5 means that stage 4 is the last one cleared.
    EXPECT_EQ(StageController::GetStageMaxClear(), 4);
    EXPECT_EQ(CurrencyController::GetCurrencyGold(), 4321);
}

TEST(SilentServer, KeepsNoFrameWaiting) {
    const TemporaryFolder folder;
    // The server gets a subfolder, since the folder itself holds the game's data.
    TestServer server(folder.Path() / "server");
    // Not through the driver, whose clock does wait for the network.
    Engine engine;
    Application::Info() = {.dataFolder = folder.Path(), .language = SystemLanguage::English};
    // Each answer is held back for 600,000 ms, ten minutes, while the game below runs for three
    // seconds.
    server.Inject({.action = "*", .delayMs = 600'000, .times = 10});
    StartGame(server.Joined());
    engine.RunFor(3);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::menu);
    // Shows that the answers really were still outstanding when the menu appeared.
    EXPECT_TRUE(Http::HasPendingRequests());
}

TEST(NoServer, ALoginFailsAndSaysWhy) {
    OnlineGame game;
    game.Enter();
    // With a UID set, no sign-in dialog comes first, and the login fails for want of a server.
    GetPlayerModel<SettingModel>().UID = "ann";
    EXPECT_EQ(game.Await(Client().Login(true)), LoginResult{});
    EXPECT_THAT(ServerAPIController::GenerateAuthCode, ThrowsMessage<std::exception>(HasSubstr("offline")));
}

}  // namespace
}  // namespace redoubt
