/*
 * Tests the ranking lists on the menu's mode tabs: logging in from them, loading a board, and
 * showing rows that other players filled in. Some tests use the local server from end to end.
 * Others swap in SlowServer, which holds each request until the test completes it, so that late,
 * failed and empty answers can be produced in any order. Changing a name makes an open ranking
 * load again, and several tests use that to cause a second request.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "menu/hub_game.h"
#include "online/server/server_api_controller.h"
#include "player/controllers/leaderboard_controller.h"
#include "player/controllers/setting_controller.h"
#include "player/ports/game_server.h"

namespace redoubt {
namespace {

using Ranks = std::optional<LeaderboardRangeData>;

/// Answers each request for a ranking when the test says so.
struct SlowServer : OfflineGameServer {
    // A ranking asks for a board only when the player is logged in, so this has to hold before a
    // tab is opened.
    bool IsLoggedIn() const override { return true; }
    // The player has no entry of their own, which is why the own row shows "--".
    Task<std::optional<LeaderboardInfo>> GetLeaderboardInfo(LeaderboardType) override { co_return std::nullopt; }
    // Each call adds a source and returns its unfinished task, so requests[0] is the first request
    // made, requests[1] the second, and each can be answered alone.
    Task<Ranks> GetLeaderboardRange(LeaderboardType, int, int) override { return requests.emplace_back().GetTask(); }

    std::deque<TaskCompletionSource<Ranks>> requests;
};

LeaderboardPlayerData Entry(int rank, const std::string& name, const std::string& country = "USD") {
    // The doubled braces come out as single ones, giving {"nickname":"Mira","country":"USD"}. The
    // name is inserted as it is, so a quotation mark in it would break the JSON.
    return {rank, 12'000'000'345, fmt::format(R"({{"nickname":"{}","country":"{}"}})", name, country)};
}

class Ranking : public testing::Test {
protected:
    SlowServer& OpenWithSlowServer(const char* tab) {
        game.LogIn();
        // The server is replaced after the login and before the tab is tapped, so the tab's first
        // request is already waiting in it when this function returns.
        auto& server = Port<GameServerPort>::Connect<SlowServer>();
        game.Tap(tab);
        game.Step(2);
        return server;
    }

    static void AnnounceNewName() {
        // The flag's value has no meaning here; flipping it makes sure that it changes and its
        // listeners are called.
        LeaderboardController::notifyChangeNameServer->Set(!LeaderboardController::notifyChangeNameServer->Get());
    }

    std::string Row(int number, const std::string& part) {
        // The number is the row's position from 1, not the rank: in a board that begins with rank
        // 3, row 1 shows rank 3.
        return fmt::format("ItemRankingPresenter#{}/{}", number, part);
    }

    /// What is logged as an error, once a test listens. It outlives the game.
    std::vector<std::string> errors;
    // Members are destroyed in reverse order, so the game has to stay below the list that its log
    // messages may still reach.
    HubGame game{Veteran, {}, {.serverUrl = "local"}};
};

TEST_F(Ranking, LoggingInFromItShowsTheOwnRunAndANewNameFollows) {
    game.Tap("btnInfiniteMode");
    game.Expect("log in to see");
    EXPECT_FALSE(game.IsShown("layoutChangeName"));
    game.Tap("btnLogin");
    game.Tap("btnAccept");
    game.Until("layoutChangeName");
    game.Wait(2);
    PopupManager::CloseAllPopup();

    const Task<bool> post =
        LeaderboardController::SetMyLeaderboardSever(LeaderboardType::infinity_mode_ranking_2, 12, 345);
    // The board of map 2 is loaded when its button is tapped, so the score must have arrived
    // before that.
    game.Until([&] { return post.IsDone(); }, "the score to be posted");
    game.Tap("btnMap2");
    game.Until("rankInvidian");
    EXPECT_EQ(game.TextOf("rankInvidian/txtClearWave"), "Wave 12");
    EXPECT_EQ(game.TextOf("rankInvidian/txtCoin"), "345");

    game.Tap("btnChangeName");
    game.Until("PopupChangeNickName");
    SettingController::ChangeNickName("Kestrel");
    // The row may be hidden while the board reloads, so its text is read only once it is shown.
    game.Until([&] { return game.IsShown("rankInvidian") && game.TextOf("rankInvidian/txtName") == "Kestrel"; },
               "the new name");
}

TEST_F(Ranking, ALoginThatIsDeclinedLeavesItsButtonAlive) {
    game.Tap("btnRandomMode");
    game.Tap("btnLogin");
    // The button is off while the login is undecided, which prevents a second login; declining has
    // to switch it on again.
    EXPECT_FALSE(game.Get("btnLogin").Require<Button>().IsInteractable());
    game.Tap("btnDecline");
    game.Until([&] { return game.Get("btnLogin").Require<Button>().IsInteractable(); }, "the button");
}

TEST_F(Ranking, ALoginWhoseDownloadFailsEndsLoggedOutWithItsButtonDisabled) {
    game.Tap("btnRandomMode");
    // The login itself succeeds and the download of the save then fails, so the player must not be
    // left half logged in.
    game.Server().Inject({.action = "game/get", .httpStatus = 502});
    const auto errors = game.CollectErrors([&] {
        game.Tap("btnLogin");
        if (game.IsShown("TestDialog")) game.Tap("TestDialog/btnAccept");
        // All requests must have ended and their results been handled before the errors are
        // counted.
        game.Until([] { return !Http::HasPendingRequests(); }, "the server's answers");
        game.Wait(1);
    });
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(ServerAPIController::instance->LoggedInRx().Get());
    game.Expect("log in to see");
    EXPECT_FALSE(game.Get("btnLogin").Require<Button>().IsInteractable());
}

TEST_F(Ranking, RowsShowMedalsAndTrustNothingThatAPeerWrote) {
    SlowServer& server = OpenWithSlowServer("btnRandomMode");
    Log::Listen([this](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Error) errors.emplace_back(line);
    });
    // The four rows cover a name with markup, a country that is a path, details that are not JSON,
    // and a country without a flag.
    server.requests.at(0).SetResult(LeaderboardRangeData{.rank_list = {Entry(3, "<color=#f00>Red"),
                                                                       Entry(4, "Mira", "../../ui/icon/gold"),
                                                                       {5, 0, "not json"},
                                                                       Entry(6, "Oona", "XYZ")}});
    game.Step();
    EXPECT_FALSE(game.IsShown(Row(4, "imgFlag")));
    // For XYZ a flag was looked up and not found, so an error is logged and the image stays
    // hidden.
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("sprite/flags/XYZ")));
    EXPECT_TRUE(game.IsShown(Row(1, "imgTop3")));
    EXPECT_TRUE(game.IsShown(Row(1, "imgFlag")));
    // With rich text off, the tag in the name appears as plain characters and colours nothing.
    EXPECT_FALSE(game.Get(Row(1, "txtName")).Require<Text>().Format().richText);
    EXPECT_EQ(game.Get(Row(1, "imgCoin")).Require<Image>().GetSprite().Key(), "ui/icon/crystal");
    // Rank 3 has a medal, while rank 4 is the first to be written as a number.
    EXPECT_EQ(game.TextOf(Row(2, "txtRank")), "4");
    EXPECT_FALSE(game.IsShown(Row(2, "imgFlag")));
    EXPECT_EQ(game.TextOf(Row(3, "txtName")), "ERROR");
    EXPECT_EQ(game.TextOf("rankInvidian/txtRank"), "--");
    EXPECT_EQ(game.TextOf("rankInvidian/txtCoin"), "--");

    game.Tap("btnStages");
    game.Tap("btnRandomMode");
    // Coming back to the tab shows the board already loaded and sends no second request.
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(Ranking, OfOverlappingLoadsTheNewestShows) {
    SlowServer& server = OpenWithSlowServer("btnRandomMode");
    AnnounceNewName();
    server.requests.at(1).SetResult(LeaderboardRangeData{.rank_list = {Entry(1, "New")}});
    // The older request is answered last. Its rows must be dropped, neither replacing the newer
    // ones nor being added below them.
    server.requests.at(0).SetResult(LeaderboardRangeData{.rank_list = {Entry(1, "Old")}});
    game.Step();
    EXPECT_EQ(game.Get("parentRanking").ChildCount(), 1);
    EXPECT_EQ(game.TextOf("parentRanking/txtName"), "New");
}

TEST_F(Ranking, AFailedRequestAndAnEmptyBoardBothSaySo) {
    SlowServer& server = OpenWithSlowServer("btnRandomMode");
    // A failed request ends in the same notice as a board without entries, and the exception must
    // not escape from the load.
    server.requests.at(0).SetException(std::make_exception_ptr(std::runtime_error("no route")));
    game.Expect("No ranks");
    AnnounceNewName();
    EXPECT_EQ(server.requests.size(), 2);
    // This is checked at once, while the second request is still open.
    EXPECT_TRUE(game.ShowsText("No ranks")) << "the notice keeps its text while the board loads";
    server.requests.at(1).SetResult(LeaderboardRangeData{});
    game.Expect("No ranks");
    EXPECT_FALSE(game.IsShown("rankInvidian"));
}

}  // namespace
}  // namespace redoubt
