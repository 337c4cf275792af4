#include <gmock/gmock.h>

#include "account_game.h"
#include "engine/platform/application.h"
#include "engine/platform/clipboard.h"
#include "menu/account/cloud_copy.h"

namespace redoubt {
namespace {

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
        game.Until("PopupDeletedAccount");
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

    game.PressKey("Escape");
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("PopupChooseData/btnClose"));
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

TEST_F(Account, ADamagedCloudCopyIsNotAppliedAndNotOverwritten) {
    LogOut();
    game.Server().Inject({.action = "game/get", .body = R"({"result_code":1,"game_data":{"StageModel":"{oops"}})"});
    game.TapLogin();
    game.Tap("btnChooseServer");
    game.Acknowledge("could not be loaded");
    EXPECT_FALSE(game.IsLoggedIn());
    EXPECT_FALSE(game.Settings().needToLogin);
    EXPECT_EQ(Gold(), localGold);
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

TEST_F(Account, AServerThatHasVanishedEndsEveryFlowWithAMessage) {
    game.Server().Stop();
    game.Tap("btnCloudSave");
    game.Tap("btnSave");
    game.Acknowledge("could not be saved");
    game.Tap("btnLoad");
    game.Tap("btnYes");
    game.Acknowledge("could not be loaded");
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
    game.Tap("btnCancelDel");
    game.Acknowledge("did not go through");
    game.Server().Restart();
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
    game.Relaunch();
    EXPECT_TRUE(game.IsLoggedIn());
    EXPECT_EQ(Gold(), freshGold);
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
    for (const auto& [action, message] : {std::pair{"user/info", "Could not log in"},
                                          {"game/get", "could not be loaded"},
                                          {"coin/get", "could not be loaded"}}) {
        Spoil(action);
        game.TapLogin();
        game.Acknowledge(message);
        EXPECT_FALSE(game.IsLoggedIn()) << action;
        EXPECT_FALSE(game.Settings().needToLogin) << action;
        EXPECT_EQ(Gold(), localGold) << action;
    }
    game.TapLogin();
    game.Tap("btnChooseServer");
    ExpectCloudCopyRestored();
}

TEST_P(AccountTrouble, AFailedSaveOrLoadSaysSoAndCanBeTriedAgain) {
    CurrencyController::SetCurrencyGold(localGold);
    game.Tap("btnCloudSave");
    for (const char* action : {"game/get", "coin/get"}) {
        Spoil(action);
        game.Tap("btnLoad");
        game.Tap("btnYes");
        game.Acknowledge("could not be loaded");
        EXPECT_EQ(Gold(), localGold) << action;
    }
    EXPECT_EQ(GoldInCloud(), cloudGold);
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

TEST_P(AccountTrouble, AFailedCancellationCanBeTriedAgain) {
    DeleteAndRelaunch();
    for (const char* action : {"user/cancel", "user/info", "game/get", "coin/get"}) {
        Spoil(action);
        game.Tap("btnCancelDel");
        game.Acknowledge("did not go through");
        EXPECT_FALSE(game.IsLoggedIn()) << action;
        EXPECT_EQ(game.FindAll("PopupDeletedAccount").size(), 1) << action;
    }
    game.Tap("btnCancelDel");
    ExpectCloudCopyRestored();
}

TEST_P(AccountTrouble, QuittingAfterAHalfDoneCancellationStillOffersTheCloudCopy) {
    DeleteAndRelaunch();
    Spoil("game/get");
    game.Tap("btnCancelDel");
    game.Acknowledge("did not go through");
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
