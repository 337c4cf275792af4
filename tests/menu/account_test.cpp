#include <gmock/gmock.h>

#include <sstream>

#include "account_game.h"
#include "engine/platform/application.h"
#include "engine/platform/clipboard.h"
#include "menu/account/cloud_copy.h"
#include "player/saves/player_model_manager.h"
#include "support/game/server_commands.h"
#include "support/script.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int cloudGold = 7777, localGold = 42;

std::int64_t Gold() {
    return CurrencyController::GetCurrencyGold();
}

/// Logged in, in the settings, with stage 3 and `cloudGold` in the cloud.
class Account : public testing::Test {
protected:
    Account() {
        ReachStage(3);
        CurrencyController::SetCurrencyGold(cloudGold);
        game.OpenSettings();
        game.TapLogin();
        game.UntilAnswered();
    }

    void LogOut() {
        game.Tap("btnLogin");
        game.UntilReloaded();
        CurrencyController::SetCurrencyGold(localGold);
        game.OpenSettings();
    }

    void AskForDeletion() {
        game.Tap("btnDeleteAcc");
        game.Fill("inputAgree", "Delete my account");
    }

    void DeleteAndRelaunch() {
        AskForDeletion();
        game.Tap("PopupDeleteAccount/btnYes");
        game.Until(Application::IsQuitRequested, "the game to quit");
        game.Relaunch();
        // A logout has signed the player out of the platform too.
        if (game.IsShown("TestDialog")) game.Tap("TestDialog/btnAccept");
        game.Until("PopupDeletedAccount");
    }

    /// Taps the cancellation, and gives the errors that ended it.
    std::vector<std::string> CancelDeletion() {
        return game.CollectErrors([&] {
            game.Tap("btnCancelDel");
            game.Wait(1);
        });
    }

    /// Confirms a load from the cloud, and gives the errors that ended it.
    std::vector<std::string> LoadFromCloud() {
        return game.CollectErrors([&] {
            game.Tap("btnLoad");
            game.Tap("btnYes");
            game.Wait(1);
        });
    }

    /// Leaves settings that mark no login in the cloud copy.
    void SaveSettingsThatNeedNoLogin() {
        game.Settings().needToLogin = false;
        game.Tap("btnCloudSave");
        game.Tap("btnSave");
        game.Acknowledge("is saved in the cloud");
        game.Tap("PopupCloudSave/btnClose");
        game.UntilGone("PopupCloudSave");
    }

    void DamageTheCloudCopy() {
        game.Server().Inject({.action = "game/get", .body = R"({"result_code":1,"game_data":{"StageModel":"{oops"}})"});
    }

    std::int64_t GoldInCloud() {
        const auto download = CloudCopy::Download();
        game.Until([&] { return download.IsDone(); }, "the cloud copy");
        return download.Result().currencies.begin()->second;
    }

    void ExpectCloudCopyRestored() {
        game.UntilReloaded();
        game.Relaunch();
        EXPECT_TRUE(game.IsLoggedIn());
        EXPECT_EQ(Gold(), cloudGold);
        EXPECT_EQ(StageController::GetStageMaxClear(), 2);
    }

    /// The account is back, and the local saves are still blank: the next start must not stay logged in, and a login
    /// from the settings then offers the cloud copy.
    void ExpectTheCloudCopyKeptFromTheBlankSaves() {
        game.Relaunch();
        EXPECT_FALSE(game.IsLoggedIn()) << "no start stays logged in over the cloud copy";
        EXPECT_NE(Gold(), cloudGold);
        game.OpenSettings();
        game.TapLogin();
        game.Tap("btnChooseServer");
        ExpectCloudCopyRestored();
    }

    AccountGame game;
};

TEST_F(Account, LoggingOutStartsAfreshAndTheCloudCopyCanBeChosenBack) {
    LogOut();
    EXPECT_EQ(StageController::GetStageMaxUnock(GameModeType::normal), 1);
    game.TapLogin();
    game.Until("txtServerVal");
    // The stages come after the five turrets.
    EXPECT_EQ(game.TextOf("txtServerVal#6"), "2");
    EXPECT_EQ(game.Get("txtServerVal#6").Require<Text>().color, Color::Hex(0x00ff00));
    EXPECT_EQ(game.Get("txtLocalVal#6").Require<Text>().color, Color::Hex(0xff0000));

    // Left undecided, the login is undone: the next upload would otherwise decide.
    for (const char* leave : {"Escape", "PopupChooseData/btnClose"}) {
        leave == std::string_view("Escape") ? game.PressKey(leave) : game.Tap(leave);
        game.UntilGone("PopupChooseData");
        game.Until([] { return !AccountGame::IsLoggedIn(); }, "the logout");
        EXPECT_FALSE(game.Settings().needToLogin) << leave;
        EXPECT_EQ(Gold(), localGold) << leave;
        game.TapLogin();
        game.Until("PopupChooseData");
    }
    game.Tap("btnChooseServer");
    ExpectCloudCopyRestored();
}

TEST_F(Account, KeepingTheLocalSavesUploadsThem) {
    LogOut();
    game.TapLogin();
    game.Tap("btnChooseLocal");
    game.UntilAnswered();
    EXPECT_EQ(GoldInCloud(), localGold);
    EXPECT_TRUE(game.Settings().needToLogin);
}

TEST_F(Account, ChoosingTheServerDataTakesTheSettingsAsTheCloudCopyHoldsThem) {
    SaveSettingsThatNeedNoLogin();
    LogOut();
    game.TapLogin();
    game.Tap("btnChooseServer");
    game.UntilReloaded();
    EXPECT_EQ(Gold(), cloudGold);
    EXPECT_FALSE(game.Settings().needToLogin) << "the login is marked before the copy replaces the settings";
}

TEST_F(Account, ADamagedCloudCopyIsNotAppliedAndNotOverwritten) {
    LogOut();
    DamageTheCloudCopy();
    game.TapLogin();
    game.Tap("btnChooseServer");
    game.Until([] { return !AccountGame::IsLoggedIn(); }, "the logout");
    EXPECT_FALSE(game.IsShown("PopupYesNoOk"));
    EXPECT_FALSE(game.Settings().needToLogin);
    EXPECT_EQ(Gold(), localGold);
    game.Relaunch();
    EXPECT_FALSE(game.IsLoggedIn()) << "logged in, the game would upload the local saves over the cloud copy";
}

TEST_F(Account, SavesToTheCloudAndLoadsFromIt) {
    CurrencyController::SetCurrencyGold(500);
    game.Tap("btnCloudSave");
    game.Tap("btnSave");
    game.Acknowledge("is saved in the cloud");
    CurrencyController::SetCurrencyGold(localGold);
    game.Tap("btnLoad");
    game.Tap("btnYes");
    game.UntilReloaded();
    EXPECT_EQ(Gold(), 500);
}

TEST_F(Account, ACloudLoadHoldsTheScreenUntilTheCopyIsIn) {
    CurrencyController::SetCurrencyGold(localGold);
    game.Tap("btnCloudSave");
    game.Server().Inject({.action = "game/get", .delayMs = 2000});
    game.OnASlowNetwork([&] {
        game.Tap("btnLoad");
        game.Tap("btnYes");
        game.Wait(0.5);
        ASSERT_TRUE(Http::HasPendingRequests());
        EXPECT_TRUE(game.IsShown("PopupServerWait"));
        EXPECT_FALSE(game.CanTap("PopupCloudSave/btnClose")) << "the player could play on, and lose it to the copy";
        game.PressKey("Escape");
        game.Wait(0.2);
        EXPECT_TRUE(game.IsShown("PopupCloudSave"));
    });
    game.UntilReloaded();
    EXPECT_EQ(Gold(), cloudGold);
}

TEST_F(Account, AScriptSlowsAServerAnswerOnTheVirtualClock) {
    std::ostringstream out;
    Script script(game, out);
    AddServerCommands(script, game);
    std::istringstream lines(R"(tap btnCloudSave
slow game/get 2
tap btnLoad
tap btnYes
wait 1
expect Please wait
until-gone PopupServerWait 5
)");
    script.Run(lines);
    game.UntilReloaded();
    EXPECT_EQ(Gold(), cloudGold);
}

TEST_F(Account, AnUploadAskedForWhileOneRunsFollowsItWithTheSavesAsTheyAreThen) {
    // The first upload's models arrive late, after those of the second if both were under way at once.
    const int models = static_cast<int>(PlayerModelManager::GetListModelNames().size());
    game.Server().Inject({.action = "game/save", .delayMs = 1500, .times = models});
    Task<ServerAPIResponseStatus> later;
    game.OnASlowNetwork([&] {
        game.Settings().nickName.Set("Older");
        PlayerModelManager::UploadPlayerData().Forget();
        game.Step(2);
        game.Settings().nickName.Set("Newer");
        later = PlayerModelManager::UploadPlayerData();
        game.Wait(0.5);
        EXPECT_FALSE(later.IsDone());
        game.Settings().nickName.Set("Newest");
    });
    game.Until([&] { return later.IsDone(); }, "the later upload");
    EXPECT_EQ(later.Result(), ServerAPIResponseStatus::success);
    const auto download = CloudCopy::Download();
    game.Until([&] { return download.IsDone(); }, "the cloud copy");
    EXPECT_THAT(download.Result().models.at("SettingModel"), HasSubstr(R"("Newest")"));
}

/// The upload that a purchase started is answered late, by the HTTP status of the parameter.
class LogoutAfterAPurchase : public Account, public testing::WithParamInterface<int> {};

TEST_P(LogoutAfterAPurchase, WaitsBehindTheHoldForItsUpload) {
    const bool isAnswered = GetParam() == 200;
    constexpr int paidGold = 5000;
    const int models = static_cast<int>(PlayerModelManager::GetListModelNames().size());
    const auto errors = game.CollectErrors([&] {
        game.Server().Inject({.action = "game/save", .httpStatus = GetParam(), .delayMs = 1500, .times = models});
        game.OnASlowNetwork([&] {
            CurrencyController::SetCurrencyGold(paidGold);
            PlayerModelManager::UploadPlayerData().Forget();
            game.Step(2);
            game.Tap("btnLogin");
            game.Wait(0.5);
            ASSERT_TRUE(Http::HasPendingRequests());
            EXPECT_TRUE(game.IsShown("PopupServerWait"));
            EXPECT_FALSE(game.CanTap("PopupSettings/btnClose"));
            EXPECT_TRUE(AccountGame::IsLoggedIn()) << "logged out, the upload could not send the balance";
        });
        game.UntilReloaded();
    });
    EXPECT_EQ(errors.size(), isAnswered ? 0u : 1u) << "a failed upload fails as it did";
    EXPECT_FALSE(game.IsLoggedIn());
    EXPECT_EQ(StageController::GetStageMaxUnock(GameModeType::normal), 1) << "the saves are wiped all the same";

    game.OpenSettings();
    game.TapLogin();
    game.Until("PopupChooseData");
    EXPECT_EQ(GoldInCloud(), isAnswered ? paidGold : cloudGold);
}

INSTANTIATE_TEST_SUITE_P(, LogoutAfterAPurchase, testing::Values(200, 502),
                         [](const auto& status) { return status.param == 200 ? "Answered" : "Failed"; });

TEST_F(Account, DeletionNeedsTheExactPhraseAndCanBeCancelledAtTheNextStart) {
    game.Tap("btnDeleteAcc");
    for (const char* typed : {"delete my account", "Delete my account "}) {
        game.Fill("inputAgree", typed);
        EXPECT_FALSE(game.CanTap("PopupDeleteAccount/btnYes")) << typed;
    }
    game.Tap("PopupDeleteAccount/btnNo");
    DeleteAndRelaunch();
    EXPECT_NE(Gold(), cloudGold);
    game.Expect("2027-02-03");
    game.PressKey("Escape");
    game.Tap("btnCancelDel");
    ExpectCloudCopyRestored();
}

TEST_F(Account, ABannedPlayerCanCopyTheIdAndOnlyQuit) {
    game.Server().Ban("test-commander");
    game.Relaunch();
    game.PressKey("Escape");
    game.Tap("btnCopy");
    EXPECT_EQ(Clipboard::Text(), "test-commander");
    game.Tap("PopupBanUser/btnClose");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Account, AnAccountBannedWhileItsDeletionWaitedIsAskedAboutAtEveryStart) {
    DeleteAndRelaunch();
    game.Server().Ban("test-commander");
    game.Tap("btnCancelDel");
    game.Until("PopupBanUser");
    game.Relaunch();
    game.Until("PopupBanUser");
    EXPECT_EQ(game.TextOf("PopupBanUser/txtUid"), "UID: test-commander");
    EXPECT_FALSE(game.IsLoggedIn());

    // The cancellation went through: once the ban ends, the account is back, and the local saves are still blank.
    game.Server().Ban("test-commander", -1);
    ExpectTheCloudCopyKeptFromTheBlankSaves();
}

TEST_F(Account, AServerThatHasVanishedStopsEveryFlow) {
    game.Server().Stop();
    game.Tap("btnCloudSave");
    game.Tap("btnSave");
    game.Acknowledge("could not be saved");
    EXPECT_THAT(LoadFromCloud(), testing::SizeIs(1));
    EXPECT_FALSE(game.IsShown("PopupYesNoOk"));
    game.Tap("PopupCloudSave/btnClose");
    AskForDeletion();
    game.Tap("PopupDeleteAccount/btnYes");
    game.Acknowledge("did not confirm");
    EXPECT_EQ(Gold(), cloudGold);
}

TEST_F(Account, LoginAndCancellationGoThroughOnceAVanishedServerIsBack) {
    LogOut();
    game.Server().Stop();
    game.TapLogin();
    game.Acknowledge("Could not log in");
    game.Server().Restart();
    game.TapLogin();
    game.Tap("btnChooseServer");
    ExpectCloudCopyRestored();

    game.OpenSettings();
    DeleteAndRelaunch();
    game.Server().Stop();
    EXPECT_THAT(CancelDeletion(), ElementsAre(HasSubstr("you need to login")));
    EXPECT_FALSE(game.CanTap("btnCancelDel"));
    // Neither an offline start nor one with the server back forgets that the account is still to be deleted.
    game.Relaunch();
    game.Server().Restart();
    game.Relaunch();
    game.Until("PopupDeletedAccount");
    game.Tap("btnCancelDel");
    ExpectCloudCopyRestored();
}

TEST_F(Account, QuittingWhileACancellationWaitsLeavesTheNextStartToAskAgain) {
    DeleteAndRelaunch();
    game.Server().Inject({.action = "user/cancel", .body = R"({"result_code":1})", .delayMs = 2000});
    game.OnASlowNetwork([&] {
        game.Tap("btnCancelDel");
        game.Tap("PopupDeletedAccount/btnClose");
    });
    ASSERT_TRUE(Application::IsQuitRequested());
    game.Relaunch();
    game.Until("PopupDeletedAccount");
    game.Tap("btnCancelDel");
    ExpectCloudCopyRestored();
}

TEST_F(Account, LoggingOutNeedsNoServer) {
    game.Server().Stop();
    LogOut();
    EXPECT_FALSE(game.IsLoggedIn());
}

TEST_F(Account, CancellingADeletionWithNothingInTheCloudStartsAfresh) {
    DeleteAndRelaunch();
    const std::int64_t freshGold = Gold();
    game.Server().Inject({.action = "game/get", .body = R"({"result_code":1,"game_data":{}})"});
    game.Tap("btnCancelDel");
    game.UntilReloaded();
    // Only a start stores how its login went. The reloaded one still remembers the deletion, so it takes the account
    // that answers for a new one, and logs out.
    EXPECT_FALSE(game.IsLoggedIn());
    EXPECT_FALSE(game.Settings().needToLogin);
    EXPECT_EQ(game.Settings().lastLoginStatus, ServerAPIResponseStatus::success);
    EXPECT_EQ(Gold(), freshGold);
}

TEST_F(Account, CancellingADeletionTakesTheSettingsAsTheCloudCopyHoldsThem) {
    SaveSettingsThatNeedNoLogin();
    DeleteAndRelaunch();
    game.Tap("btnCancelDel");
    game.UntilReloaded();
    EXPECT_EQ(Gold(), cloudGold);
    EXPECT_FALSE(game.Settings().needToLogin) << "the login is marked before the copy replaces the settings";
}

TEST_F(Account, ACancellationWhoseCloudCopyCannotBeReadMarksNoLogin) {
    DeleteAndRelaunch();
    DamageTheCloudCopy();
    EXPECT_THAT(CancelDeletion(), testing::SizeIs(1));
    EXPECT_FALSE(game.IsLoggedIn());
    EXPECT_FALSE(game.Settings().needToLogin) << "a copy that cannot be read takes the mark back";
}

/// The server refuses a request, or gives it no answer of its own.
class AccountTrouble : public Account, public testing::WithParamInterface<bool> {
protected:
    void Spoil(const char* action) {
        GetParam() ? game.Server().Refuse(action, -99) : game.Server().Inject({.action = action, .httpStatus = 502});
    }
};

TEST_P(AccountTrouble, ALoginThatFailsHalfWayLeavesThePlayerLoggedOut) {
    LogOut();
    Spoil("user/info");
    game.TapLogin();
    game.Acknowledge("Could not log in");
    EXPECT_FALSE(game.IsLoggedIn());
    EXPECT_TRUE(game.CanTap("btnLoginGG"));

    for (const char* action : {"game/get", "coin/get"}) {
        Spoil(action);
        const auto errors = game.CollectErrors([&] {
            game.TapLogin();
            game.UntilAnswered();
        });
        EXPECT_EQ(errors.size(), 1u) << action;
        EXPECT_FALSE(game.IsShown("PopupYesNoOk")) << action << ": the login says no more than the server client";
        EXPECT_FALSE(game.CanTap("btnLoginGG")) << action;
        EXPECT_FALSE(game.IsLoggedIn()) << action;
        EXPECT_FALSE(game.Settings().needToLogin) << action;
        EXPECT_EQ(Gold(), localGold) << action;
        game.PressKey("Escape");
        game.UntilGone("PopupSettings");
        game.OpenSettings();
    }
    game.TapLogin();
    game.Tap("btnChooseServer");
    ExpectCloudCopyRestored();
}

TEST_P(AccountTrouble, AFailedLoadChangesNothingAndLeavesTheCloudButtonsOffUntilReopened) {
    CurrencyController::SetCurrencyGold(localGold);
    for (const char* action : {"game/get", "coin/get"}) {
        game.Tap("btnCloudSave");
        Spoil(action);
        EXPECT_THAT(LoadFromCloud(), testing::SizeIs(1)) << action;
        EXPECT_FALSE(game.IsShown("PopupServerWait")) << action << ": the hold goes with the request";
        EXPECT_FALSE(game.IsShown("PopupYesNoOk")) << action;
        EXPECT_FALSE(game.CanTap("btnLoad") || game.CanTap("btnSave")) << action;
        EXPECT_EQ(Gold(), localGold) << action;
        game.Tap("PopupCloudSave/btnClose");
        game.UntilGone("PopupCloudSave");
    }
    game.Tap("btnCloudSave");
    game.Tap("btnLoad");
    game.Tap("btnYes");
    game.UntilReloaded();
    EXPECT_EQ(Gold(), cloudGold);
}

TEST_P(AccountTrouble, AFailedSaveSaysSoAndCanBeTriedAgain) {
    CurrencyController::SetCurrencyGold(localGold);
    game.Tap("btnCloudSave");
    for (const char* action : {"coin/get", "coin/save", "game/save"}) {
        Spoil(action);
        game.Tap("btnSave");
        game.Acknowledge("could not be saved");
    }
    game.Tap("btnSave");
    game.Acknowledge("is saved in the cloud");
    EXPECT_EQ(GoldInCloud(), localGold);
}

TEST_P(AccountTrouble, AFailedDeletionKeepsTheSaves) {
    Spoil("user/out");
    AskForDeletion();
    game.Tap("PopupDeleteAccount/btnYes");
    game.Acknowledge("did not confirm");
    EXPECT_TRUE(game.CanTap("PopupDeleteAccount/btnYes"));
    EXPECT_FALSE(Application::IsQuitRequested());
    game.Relaunch();
    EXPECT_EQ(Gold(), cloudGold);
}

TEST_P(AccountTrouble, ACancellationIsDecidedByTheLoginAfterIt) {
    DeleteAndRelaunch();
    Spoil("user/cancel");
    EXPECT_THAT(CancelDeletion(), testing::IsEmpty());
    EXPECT_FALSE(game.IsLoggedIn());
    EXPECT_EQ(game.FindAll("PopupDeletedAccount").size(), 2) << "the login has opened it again, over the first";
    EXPECT_TRUE(game.CanTap("btnCancelDel"));

    game.Tap("btnCancelDel");
    ExpectCloudCopyRestored();

    // The account is back, but the login after the cancellation fails or its download does.
    for (const char* action : {"user/info", "game/get", "coin/get"}) {
        SCOPED_TRACE(action);
        game.OpenSettings();
        DeleteAndRelaunch();
        Spoil(action);
        EXPECT_THAT(CancelDeletion(), testing::SizeIs(1)) << action;
        EXPECT_FALSE(game.IsShown("PopupYesNoOk")) << action;
        EXPECT_FALSE(game.CanTap("btnCancelDel")) << action;
        EXPECT_FALSE(game.IsLoggedIn()) << action;
        EXPECT_EQ(game.FindAll("PopupDeletedAccount").size(), 1) << action;

        // The first start cannot reach the server, and the next one logs out of the account that is back.
        game.Server().Stop();
        game.Relaunch();
        game.Server().Restart();
        ExpectTheCloudCopyKeptFromTheBlankSaves();
    }
}

TEST_P(AccountTrouble, ACancellationFromTheSettingsLoginKeepsTheNextStartOffTheBlankSaves) {
    AskForDeletion();
    game.Tap("PopupDeleteAccount/btnYes");
    game.Until(Application::IsQuitRequested, "the game to quit");
    game.Server().Stop();
    game.Relaunch();
    if (game.IsShown("TestDialog")) game.Tap("TestDialog/btnAccept");
    game.Server().Restart();
    game.OpenSettings();
    game.TapLogin();
    game.Until("PopupDeletedAccount");

    Spoil("user/info");
    EXPECT_THAT(CancelDeletion(), testing::SizeIs(1));
    ExpectTheCloudCopyKeptFromTheBlankSaves();
}

TEST_P(AccountTrouble, QuittingAfterAHalfDoneCancellationStillOffersTheCloudCopy) {
    DeleteAndRelaunch();
    Spoil("game/get");
    EXPECT_THAT(CancelDeletion(), testing::SizeIs(1));
    game.Relaunch();
    game.OpenSettings();
    game.TapLogin();
    game.Tap("btnChooseServer");
    ExpectCloudCopyRestored();
}

INSTANTIATE_TEST_SUITE_P(, AccountTrouble, testing::Bool(),
                         [](const auto& refuses) { return refuses.param ? "Refused" : "Unanswered"; });

}  // namespace
}  // namespace redoubt
