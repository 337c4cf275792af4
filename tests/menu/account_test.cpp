/*
 * Drives the whole game through its own screens against a local server, and checks which saves
 * survive when a player logs in or out, loads, saves, deletes the account or cancels the deletion.
 * The fixture's constructor puts a known state in the cloud; helpers then make the local saves
 * differ from it, so a balance or a stage count tells which side won. Faults and delays are queued
 * on the server before the tap that meets them, and the answers are waited for on the game's
 * clock. Many checks come after a relaunch, since a wrong login mark does its harm at the next
 * start. The parameterized fixtures repeat the flows with a late upload, with a request refused or
 * unanswered, and with deletions spread over two devices.
 */
#include <gmock/gmock.h>

#include <functional>
#include <sstream>
#include <utility>

#include "account_game.h"
#include "engine/platform/application.h"
#include "engine/platform/clipboard.h"
#include "menu/account/cloud_copy.h"
#include "player/controllers/setting_controller.h"
#include "player/models/stage_model.h"
#include "player/saves/model_kinds.h"
#include "player/saves/player_model_manager.h"
#include "support/game/server_commands.h"
#include "support/script.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The balances differ from each other and from the other amounts that the tests set (500, 4242,
// 5000), so that a single gold check tells which saves are in place.
constexpr int cloudGold = 7777, localGold = 42;

std::int64_t Gold() {
    return CurrencyController::GetCurrencyGold();
}

/// Logged in, in the settings, with stage 3 and `cloudGold` in the cloud.
class Account : public testing::Test {
protected:
    // The saves are set before the login, so that what the login sends up already holds them.
    // Every test therefore starts with the settings open, and the helpers below count on that.
    Account() {
        ReachStage(3);
        CurrencyController::SetCurrencyGold(cloudGold);
        game.OpenSettings();
        game.TapLogin();
        game.UntilAnswered();
    }

    // Needs the settings open, and opens them again after the reload, so that TapLogin can follow
    // at once. The gold is set after the reload because the logout wipes the saves; 42 then marks
    // the local side against 7777 in the cloud.
    void LogOut() {
        game.Tap("btnLogin");
        game.UntilReloaded();
        CurrencyController::SetCurrencyGold(localGold);
        game.OpenSettings();
    }

    // Types the phrase but does not confirm, so that a test can queue a fault or start an upload
    // before it taps btnYes.
    void AskForDeletion() {
        game.Tap("btnDeleteAcc");
        game.Fill("inputAgree", "Delete my account");
    }

    // Needs the settings open. A confirmed deletion ends in a quit request, and only the next
    // start shows the notice; on return that notice is open and the local saves are blank.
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
        // The wait belongs inside the collected part: the errors come with the server's answers,
        // some frames after the tap, and would be missed if the collecting ended with it.
        return game.CollectErrors([&] {
            game.Tap("btnCancelDel");
            game.Wait(1);
        });
    }

    /// Confirms a load from the cloud, and gives the errors that ended it.
    std::vector<std::string> LoadFromCloud() {
        // Needs the cloud popup open. With no delay queued, a second is enough for the answer to
        // arrive and its errors to be collected.
        return game.CollectErrors([&] {
            game.Tap("btnLoad");
            game.Tap("btnYes");
            game.Wait(1);
        });
    }

    /// Leaves settings that mark no login in the cloud copy.
    void SaveSettingsThatNeedNoLogin() {
        // A login marks needToLogin as true, so a copy that says false makes the two tellable
        // apart: whoever loads this copy later must end with false.
        game.Settings().needToLogin = false;
        game.Tap("btnCloudSave");
        game.Tap("btnSave");
        game.Acknowledge("is saved in the cloud");
        game.Tap("PopupCloudSave/btnClose");
        game.UntilGone("PopupCloudSave");
    }

    /// Confirms a load from the cloud whose copy is `delayMs` late, and runs `meanwhile` half a second in, as the
    /// frames go on.
    void LoadSlowly(int delayMs, const std::function<void()>& meanwhile) {
        game.Tap("btnCloudSave");
        // The delay is queued before the load is confirmed, as it has to be there when the request
        // goes out. With delayMs at 2000, `meanwhile` starts with about 1.5 seconds of the
        // download still to go.
        game.Server().Inject({.action = "game/get", .delayMs = delayMs});
        game.OnASlowNetwork([&] {
            game.Tap("btnLoad");
            game.Tap("btnYes");
            game.Wait(0.5);
            meanwhile();
        });
    }

    void DamageTheCloudCopy() {
        // The answer itself is well-formed JSON, but the text of StageModel within it breaks off.
        // The download thus succeeds, and the failure comes only when the model is read.
        game.Server().Inject({.action = "game/get", .body = R"({"result_code":1,"game_data":{"StageModel":"{oops"}})"});
    }

    // Asks the server rather than the game, so the local balance has no say in the result. It
    // takes the first currency of the copy, which must therefore hold at least one.
    std::int64_t GoldInCloud() {
        const auto download = CloudCopy::Download();
        game.Until([&] { return download.IsDone(); }, "the cloud copy");
        return download.Result().currencies.begin()->second;
    }

    // Call it when a tap has just set off the reload. The relaunch after it makes the checks cover
    // what was stored and not just what is in memory. The 2 comes from ReachStage(3): two stages
    // are cleared when the third is reached. It ends in the menu with the settings closed.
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

    /// An upload sends one request for each of them.
    static int ModelCount() { return static_cast<int>(PlayerModelManager::GetListModelNames().size()); }

    /// The uploads go on after a reload, as they did before it.
    void ExpectUploadsToGoOn() {
        // An upload that still waited for one lost in the reload would never be done; the limit of
        // 10 makes that a failure here.
        const auto upload = PlayerModelManager::UploadPlayerData();
        game.Until([&] { return upload.IsDone(); }, "an upload after the reload", 10);
        EXPECT_EQ(upload.Result(), ServerAPIResponseStatus::success);
    }

    /// A fault for the request that stops the flow: refused by the server or never answered.
    void Spoil(const char* action, bool refuses = false) {
        // Spoils one request and no more: the tests repeat the same action right afterwards and
        // expect it to go through. The refusal is an answer with an error code, the other fault a
        // bare HTTP 502.
        refuses ? game.Server().Refuse(action, -99) : game.Server().Inject({.action = action, .httpStatus = 502});
    }

    // Must stay above thisDevice, which is initialized from it: members are built in the order of
    // their declaration.
    AccountGame game;
    // Taken before any launch on another folder, so that a test can come back to this device's
    // saves with LaunchOn.
    const std::filesystem::path thisDevice = game.DataFolder();
    TemporaryFolder otherDevice;
};

// Covers both ends of the choice after a login: leaving it undoes the login and keeps the local
// saves, and taking the server's side brings the cloud copy back.
TEST_F(Account, LoggingOutStartsAfreshAndTheCloudCopyCanBeChosenBack) {
    LogOut();
    EXPECT_EQ(StageController::GetStageMaxUnock(GameModeType::normal), 1);
    game.TapLogin();
    game.Until("txtServerVal");
    // The stages come after the five turrets.
    EXPECT_EQ(game.TextOf("txtServerVal#6"), "2");
    // The cloud has two cleared stages against the wiped local saves, so its value is shown in
    // green and the local one in red.
    EXPECT_EQ(game.Get("txtServerVal#6").Require<Text>().color, Color::Hex(0x00ff00));
    EXPECT_EQ(game.Get("txtLocalVal#6").Require<Text>().color, Color::Hex(0xff0000));

    // Left undecided, the login is undone: the next upload would otherwise decide.
    for (const char* leave : {"Escape", "PopupChooseData/btnClose"}) {
        leave == std::string_view("Escape") ? game.PressKey(leave) : game.Tap(leave);
        game.UntilGone("PopupChooseData");
        game.Until([] { return !AccountGame::IsLoggedIn(); }, "the logout");
        EXPECT_FALSE(game.Settings().needToLogin) << leave;
        EXPECT_EQ(Gold(), localGold) << leave;
        // Each round ends with the choice open again: the first for the other way of leaving it,
        // the last for the tap on btnChooseServer below.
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
    // The cloud held 7777 until now, so 42 can only have come from the upload that the choice
    // started.
    EXPECT_EQ(GoldInCloud(), localGold);
    EXPECT_TRUE(game.Settings().needToLogin);
}

TEST_F(Account, ChoosingTheServerDataTakesTheSettingsAsTheCloudCopyHoldsThem) {
    // The copy says that no login is needed, while the login made further down marks the opposite.
    // The value found at the end shows which of the two was written last.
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
    // The choice still opens on the damaged copy, as the tap on btnChooseServer shows. What fails
    // is applying it, and the login is then undone without a notice.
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
    // Takes the saved 500 away from the device, so that finding it after the load proves that it
    // came from the cloud.
    CurrencyController::SetCurrencyGold(localGold);
    game.Tap("btnLoad");
    game.Tap("btnYes");
    game.UntilReloaded();
    EXPECT_EQ(Gold(), 500);
}

TEST_F(Account, ACloudLoadHoldsTheScreenUntilTheCopyIsIn) {
    CurrencyController::SetCurrencyGold(localGold);
    LoadSlowly(2000, [&] {
        // Without a request under way, the checks of the hold below would say nothing. They run
        // from 0.5 to 0.7 seconds into a download that takes 2.
        ASSERT_TRUE(Http::HasPendingRequests());
        EXPECT_TRUE(game.IsShown("PopupServerWait"));
        EXPECT_FALSE(game.CanTap("PopupCloudSave/btnClose")) << "the player could play on, and lose it to the copy";
        // Escape would close the popup if the hold let it through, so the popup must still be
        // there a few frames later.
        game.PressKey("Escape");
        game.Wait(0.2);
        EXPECT_TRUE(game.IsShown("PopupCloudSave"));
    });
    game.UntilReloaded();
    EXPECT_EQ(Gold(), cloudGold);
}

// The script's slow command does what LoadSlowly does with a queued delay. With 2 seconds of delay
// and a wait of 1, the notice is expected while the answer is still a second away, and must then
// go within 5.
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
    game.Server().Inject({.action = "game/save", .delayMs = 1500, .times = ModelCount()});
    // Declared outside the lambda because it is awaited after the slow network has ended.
    Task<ServerAPIResponseStatus> later;
    game.OnASlowNetwork([&] {
        game.Settings().nickName.Set("Older");
        PlayerModelManager::UploadPlayerData().Forget();
        // Lets the first upload get under way with "Older" before the name changes.
        game.Step(2);
        game.Settings().nickName.Set("Newer");
        later = PlayerModelManager::UploadPlayerData();
        game.Wait(0.5);
        EXPECT_FALSE(later.IsDone());
        // The second upload is still waiting for the first here. If it had taken its data when it
        // was asked for, the cloud would end with "Newer"; "Newest" shows that it reads the saves
        // when its turn comes.
        game.Settings().nickName.Set("Newest");
    });
    game.Until([&] { return later.IsDone(); }, "the later upload");
    EXPECT_EQ(later.Result(), ServerAPIResponseStatus::success);
    const auto download = CloudCopy::Download();
    game.Until([&] { return download.IsDone(); }, "the cloud copy");
    EXPECT_THAT(download.Result().models.at("SettingModel"), HasSubstr(R"("Newest")"));
}

/// The upload that a purchase started is answered late, by the HTTP status of the parameter, while the player goes on.
class AfterAPurchase : public Account, public testing::WithParamInterface<int> {
protected:
    // Neither cloudGold nor localGold, so the cloud's balance tells whether the purchase got
    // there.
    static constexpr std::int64_t paidGold = 5000;

    bool IsAnswered() const { return GetParam() == 200; }

    /// Buys, as far as the saves go, and has the upload's models answered late; `then` comes while they are on their
    /// way, and `meanwhile` half a second later.
    void BuyAndThen(const std::function<void()>& then, const std::function<void()>& meanwhile = [] {}) {
        // ModelCount() answers are held back, which is one whole upload; a later upload is
        // answered normally. At 1500 ms, `meanwhile` begins with about a second to go.
        game.Server().Inject({.action = "game/save", .httpStatus = GetParam(), .delayMs = 1500, .times = ModelCount()});
        game.OnASlowNetwork([&] {
            CurrencyController::SetCurrencyGold(paidGold);
            game.Settings().nickName.Set("Buyer");
            PlayerModelManager::UploadPlayerData().Forget();
            game.Step(2);
            then();
            game.Wait(0.5);
            // A failed assertion leaves just this lambda, so `meanwhile` is then skipped while the
            // test itself goes on.
            ASSERT_TRUE(Http::HasPendingRequests());
            EXPECT_TRUE(game.IsShown("PopupServerWait")) << "the upload is waited for behind the hold";
            meanwhile();
        });
    }

    /// Once every request has been answered: the cloud copy's gold, and whether its settings are the buyer's.
    std::pair<std::int64_t, bool> Cloud() {
        // Longer than the 1.5 seconds that the answers are held back, so that no late model can
        // still change the copy after it has been read.
        game.Wait(2);
        const auto download = CloudCopy::Download();
        game.Until([&] { return download.IsDone(); }, "the cloud copy");
        return {download.Result().currencies.begin()->second,
                download.Result().models.at("SettingModel").find(R"("Buyer")") != std::string::npos};
    }
};

// A logout wipes the saves, so it has to let the running upload end first: that upload is the only
// way for the bought gold to reach the cloud.
TEST_P(AfterAPurchase, ALogoutWaitsBehindTheHoldForTheUpload) {
    const auto errors = game.CollectErrors([&] {
        BuyAndThen([&] { game.Tap("btnLogin"); },
                   [&] {
                       EXPECT_FALSE(game.CanTap("PopupSettings/btnClose"));
                       EXPECT_TRUE(AccountGame::IsLoggedIn()) << "logged out, the upload could not send the balance";
                   });
        game.UntilReloaded();
    });
    // One failed upload counts as one error, although each of its model requests is answered with
    // 502.
    EXPECT_EQ(errors.size(), IsAnswered() ? 0u : 1u) << "a failed upload fails as it did";
    EXPECT_FALSE(game.IsLoggedIn());
    EXPECT_EQ(StageController::GetStageMaxUnock(GameModeType::normal), 1) << "the saves are wiped all the same";

    game.OpenSettings();
    game.TapLogin();
    game.Until("PopupChooseData");
    // Read while the choice is still open, before either side could be written over the other. It
    // is 5000 if the upload was answered and still 7777 if it failed.
    EXPECT_EQ(GoldInCloud(), IsAnswered() ? paidGold : cloudGold);
}

TEST_P(AfterAPurchase, ACloudLoadWaitsForTheUploadAndTakesTheCopyThatItLeaves) {
    const auto errors = game.CollectErrors([&] {
        // The popup is opened before the purchase, because the hold that comes with the upload
        // would keep the tap on btnCloudSave from getting through.
        game.Tap("btnCloudSave");
        BuyAndThen([&] {
            game.Tap("btnLoad");
            game.Tap("btnYes");
        });
        game.UntilReloaded();
    });
    EXPECT_EQ(errors.size(), IsAnswered() ? 0u : 1u) << "a failed upload fails as it did";
    // Answered, the upload leaves the purchase in the cloud; failed, the cloud copy as it was. Either is loaded whole.
    const std::int64_t gold = IsAnswered() ? paidGold : cloudGold;
    // Gold and name are checked together, so that a mixed state shows up: 5000 goes with "Buyer",
    // and 7777 with the name from before.
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(game.Settings().nickName.Get() == "Buyer", IsAnswered());
    EXPECT_EQ(Cloud(), std::pair(gold, IsAnswered())) << "the cloud holds what the device has loaded";
    ExpectUploadsToGoOn();
}

TEST_P(AfterAPurchase, AnAccountDeletionWaitsForTheUploadSoThatACancellationRestoresTheSaves) {
    const auto errors = game.CollectErrors([&] {
        // The phrase is typed before the upload starts, as the hold would block the field. The
        // confirmation alone then falls into the time of the upload.
        AskForDeletion();
        BuyAndThen([&] { game.Tap("PopupDeleteAccount/btnYes"); });
        // About half a second has passed and the answers take 1.5, so a quit at this point would
        // mean that the deletion had not waited.
        EXPECT_FALSE(Application::IsQuitRequested());
        game.Until(Application::IsQuitRequested, "the game to quit");
    });
    EXPECT_EQ(errors.size(), IsAnswered() ? 0u : 1u) << "a failed upload fails as it did, and the deletion goes on";

    game.Relaunch();
    if (game.IsShown("TestDialog")) game.Tap("TestDialog/btnAccept");
    game.Until("PopupDeletedAccount");
    CancelDeletion();
    game.UntilReloaded();
    EXPECT_EQ(Gold(), IsAnswered() ? paidGold : cloudGold) << "the cloud copy is the saves as the upload left them";
    EXPECT_EQ(game.Settings().nickName.Get() == "Buyer", IsAnswered());
}

// The copy arrives after 1 second, while the upload begun at 0.5 has answers that take 3. The
// reload thus cuts the upload off midway, and whatever waits for uploads must not wait for that
// one.
TEST_F(Account, AnUploadCutShortByTheReloadOfACloudLoadLetsTheNextOnesGo) {
    LoadSlowly(1000, [&] {
        // As a sale that the store delivers by itself would, while the copy is on its way.
        game.Server().Inject({.action = "game/save", .delayMs = 3000, .times = ModelCount()});
        PlayerModelManager::UploadPlayerData().Forget();
        game.UntilReloaded();
    });
    ExpectUploadsToGoOn();
    game.OpenSettings();
    // A logout waits for a running upload as well, so it would hang here if the one cut short
    // still counted as running.
    LogOut();
    EXPECT_FALSE(game.IsLoggedIn());
}

// Runs each test of the fixture twice, once with status 200 under the name Answered and once with
// 502 under the name Failed.
INSTANTIATE_TEST_SUITE_P(, AfterAPurchase, testing::Values(200, 502),
                         [](const auto& status) { return status.param == 200 ? "Answered" : "Failed"; });

TEST_F(Account, DeletionNeedsTheExactPhraseAndCanBeCancelledAtTheNextStart) {
    game.Tap("btnDeleteAcc");
    // Two near misses, a small first letter and a trailing space: the comparison neither ignores
    // case nor trims the input.
    for (const char* typed : {"delete my account", "Delete my account "}) {
        game.Fill("inputAgree", typed);
        EXPECT_FALSE(game.CanTap("PopupDeleteAccount/btnYes")) << typed;
    }
    game.Tap("PopupDeleteAccount/btnNo");
    DeleteAndRelaunch();
    EXPECT_NE(Gold(), cloudGold);
    game.Expect("2027-02-03");
    // Escape must leave the notice open; otherwise the tap on btnCancelDel below would find
    // nothing.
    game.PressKey("Escape");
    game.Tap("btnCancelDel");
    ExpectCloudCopyRestored();
}

TEST_F(Account, ABannedPlayerCanCopyTheIdAndOnlyQuit) {
    game.Server().Ban("test-commander");
    game.Relaunch();
    // The notice of the ban must outlast Escape, since the steps after it still tap its buttons.
    game.PressKey("Escape");
    game.Tap("btnCopy");
    EXPECT_EQ(Clipboard::Text(), "test-commander");
    game.Tap("PopupBanUser/btnClose");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Account, AnAccountBannedWhileItsDeletionWaitedIsAskedAboutAtEveryStart) {
    DeleteAndRelaunch();
    game.Server().Ban("test-commander");
    // The ban came after the notice was opened, so the player first learns of it from the login
    // that follows the cancellation.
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
    // A failed load ends in an error and opens no notice of its own, unlike the failed save above
    // and the failed deletion below, which both have to be acknowledged.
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
    // With no server, the cancellation fails at the login after it. The button then stays off, so
    // the player has to start again to be asked once more.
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
    // The answer is 2 seconds late and the notice is closed right after the tap, so the game quits
    // before it knows how the cancellation ended.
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
    // LogOut waits for the reload, so a logout that depended on an answer from the server would
    // already fail in there.
    LogOut();
    EXPECT_FALSE(game.IsLoggedIn());
}

TEST_F(Account, CancellingADeletionWithNothingInTheCloudStartsAfreshAndStaysLoggedIn) {
    DeleteAndRelaunch();
    // The blank saves have a balance of their own. It is read before the cancellation, so that the
    // checks below can show that nothing replaced it.
    const std::int64_t freshGold = Gold();
    // A successful answer without a single model stands for an account that has nothing in the
    // cloud.
    game.Server().Inject({.action = "game/get", .body = R"({"result_code":1,"game_data":{}})"});
    game.Tap("btnCancelDel");
    game.UntilReloaded();
    // Nothing in the cloud is there to protect: the login that the cancellation made is kept.
    for (int start = 0; start < 2; ++start) {
        EXPECT_TRUE(game.IsLoggedIn()) << start;
        EXPECT_TRUE(game.Settings().needToLogin) << start;
        EXPECT_EQ(game.Settings().lastLoginStatus, ServerAPIResponseStatus::success) << start;
        EXPECT_FALSE(game.IsShown("PopupDeletedAccount")) << start;
        EXPECT_EQ(Gold(), freshGold) << start;
        game.Relaunch();
    }
}

TEST_F(Account, CancellingADeletionTakesTheSettingsAsTheCloudCopyHoldsThem) {
    SaveSettingsThatNeedNoLogin();
    DeleteAndRelaunch();
    // Here the cancellation makes the login and applies the copy, with no choice in between. The
    // settings from the cloud must still be written after the login has been marked.
    game.Tap("btnCancelDel");
    game.UntilReloaded();
    EXPECT_EQ(Gold(), cloudGold);
    EXPECT_FALSE(game.Settings().needToLogin) << "the login is marked before the copy replaces the settings";
}

TEST_F(Account, ACloudCopyThatStillHoldsADeletionDoesNotBringItBack) {
    // As an older game sent it, while a deletion that is over was still marked.
    game.Settings().lastLoginStatus = ServerAPIResponseStatus::deleted_user;
    game.Tap("btnCloudSave");
    game.Tap("btnSave");
    game.Acknowledge("is saved in the cloud");
    // Clears the mark on the device once the copy has gone up, so that the cloud alone still
    // carries the deletion when it is loaded.
    SettingController::SetLastLoginStatus(ServerAPIResponseStatus::success);

    game.Tap("btnLoad");
    game.Tap("btnYes");
    game.UntilReloaded();
    for (int start = 0; start < 2; ++start) {
        EXPECT_TRUE(game.IsLoggedIn()) << start;
        EXPECT_EQ(game.Settings().lastLoginStatus, ServerAPIResponseStatus::success) << start;
        game.Relaunch();
    }
}

TEST_F(Account, ACancellationWhoseCloudCopyCannotBeReadMarksNoLogin) {
    DeleteAndRelaunch();
    // Queued after the relaunch, so that the download of the cancellation is the one that meets
    // it. The login before that download goes through, and has to be undone afterwards.
    DamageTheCloudCopy();
    EXPECT_THAT(CancelDeletion(), testing::SizeIs(1));
    EXPECT_FALSE(game.IsLoggedIn());
    EXPECT_FALSE(game.Settings().needToLogin) << "a copy that cannot be read takes the mark back";
}

TEST_F(Account, NothingGoesUpWhileACancellationBringsTheCloudCopyBack) {
    DeleteAndRelaunch();
    // Opens a gap of 1.5 seconds between the login and the arrival of the copy. In that gap the
    // device is logged in with blank saves, and an upload would replace the very copy that is
    // being fetched.
    game.Server().Inject({.action = "game/get", .delayMs = 1500});
    game.OnASlowNetwork([&] {
        game.Tap("btnCancelDel");
        // The upload must not be asked for earlier: logged out, it would have no account to go to
        // and the test would prove nothing.
        game.Until(AccountGame::IsLoggedIn, "the login");
        // As the pause of an endless run or a purchase's delivery would, with the blank saves.
        PlayerModelManager::UploadPlayerData().Forget();
        game.Step(10);
    });
    ExpectCloudCopyRestored();
    EXPECT_EQ(GoldInCloud(), cloudGold);
    const auto download = CloudCopy::Download();
    game.Until([&] { return download.IsDone(); }, "the cloud copy");
    // Read into a model of its own, so that the game's settings stay as they are and the check
    // sees just what the cloud holds.
    SettingModel settings;
    PopulateModel(download.Result().models.at(std::string(SettingModel::className)), settings);
    EXPECT_NE(settings.lastLoginStatus, ServerAPIResponseStatus::deleted_user) << "the copy carries no deletion";
}

TEST_F(Account, NothingGoesUpWhileTheStartLeavesADeletedAccountForItsNewOne) {
    AskForDeletion();
    game.Tap("PopupDeleteAccount/btnYes");
    game.Until(Application::IsQuitRequested, "the game to quit");
    // Starts 31 days later, 31 * 86400 = 2678400 seconds, when the deletion has been carried out.
    // Relaunch is not used, as it would wait for the menu while the steps below have to catch the
    // start midway.
    game.Restart(31 * 86400);
    // The sign-in user's deletion asks the player to sign in once more, while the new account is logged in.
    game.Until("TestDialog");
    // The upload has to be tried while the new account is logged in, or an empty cloud copy would
    // prove nothing.
    ASSERT_TRUE(game.IsLoggedIn());
    const auto upload = PlayerModelManager::UploadPlayerData();
    game.Until([&] { return upload.IsDone(); }, "the upload");
    game.Tap("TestDialog/btnAccept");
    game.Until([] { return !AccountGame::IsLoggedIn(); }, "the logout");
    game.LogIn();
    const auto download = CloudCopy::Download();
    game.Until([&] { return download.IsDone(); }, "the cloud copy");
    EXPECT_EQ(download.Result().models.size(), 0u)
        << "the new account holds neither the blank saves nor the deletion that they remember";
}

TEST_F(Account, ADeletionCancelledOnAnotherDeviceLeavesThisOneOffItsBlankSaves) {
    AskForDeletion();
    game.Tap("PopupDeleteAccount/btnYes");
    game.Until(Application::IsQuitRequested, "the game to quit");

    // The other folder remembers no login, so the notice comes from the login in the settings and
    // not from the start.
    game.LaunchOn(otherDevice.Path());
    game.OpenSettings();
    game.TapLogin();
    game.Tap("btnCancelDel");
    ExpectCloudCopyRestored();

    game.LaunchOn(thisDevice);
    EXPECT_FALSE(game.IsShown("PopupDeletedAccount"));
    EXPECT_FALSE(game.IsLoggedIn()) << "logged in, the blank saves would go up at the first stage's end";
    ExpectTheCloudCopyKeptFromTheBlankSaves();
}

TEST_F(Account, ASettingsLoginAfterAHalfDoneCancellationIsKeptAtTheNextStarts) {
    DeleteAndRelaunch();
    // The cancellation and its login go through and the download fails: the account is back, but
    // the saves here are still blank and still marked with the deletion.
    Spoil("game/get");
    EXPECT_THAT(CancelDeletion(), testing::SizeIs(1));
    game.Relaunch();
    CurrencyController::SetCurrencyGold(localGold);
    game.OpenSettings();
    game.TapLogin();
    game.Until("PopupChooseData");
    game.PressKey("Escape");
    game.UntilGone("PopupChooseData");
    EXPECT_EQ(game.Settings().lastLoginStatus, ServerAPIResponseStatus::deleted_user) << "closed, it settles nothing";

    game.TapLogin();
    // Keeping the local saves is a decision, unlike closing the choice. It ends the deletion's
    // mark, so the next starts stay logged in.
    game.Tap("btnChooseLocal");
    game.UntilAnswered();
    for (int start = 0; start < 2; ++start) {
        game.Relaunch();
        EXPECT_TRUE(game.IsLoggedIn()) << start;
        EXPECT_EQ(Gold(), localGold) << start;
    }

    // Nor does the copy that went up bring the deletion back.
    game.OpenSettings();
    LogOut();
    game.TapLogin();
    game.Tap("btnChooseServer");
    game.UntilReloaded();
    EXPECT_EQ(Gold(), localGold);
    game.Relaunch();
    EXPECT_TRUE(game.IsLoggedIn());
}

TEST_F(Account, NothingGoesUpWhileALoginsChoiceIsUndecided) {
    LogOut();
    // Holds back the download that the choice needs, so that the player is logged in for a while
    // before the choice can even be shown.
    game.Server().Inject({.action = "game/get", .delayMs = 1500});
    game.OnASlowNetwork([&] {
        game.TapLogin();
        game.Until(AccountGame::IsLoggedIn, "the login");
        // As a stage's end would, with the blank saves.
        PlayerModelManager::UploadPlayerData().Forget();
        game.Step(10);
    });
    game.Until("txtServerVal");
    EXPECT_EQ(game.TextOf("txtServerVal#6"), "2") << "the choice compares the cloud copy as it was";
    game.Tap("btnChooseServer");
    ExpectCloudCopyRestored();
}

/// Where a deletion is asked for or cancelled: on this device, on another of the player's, or nowhere.
enum class Device { here, other, none };
/// What goes wrong once on the way.
enum class Hitch { none, cancelRequest, cancelLogin, cancelDownload, reloadedLogin, quitWhileCancelling, offlineStart };
/// What the player does on this device once the account's fate is known.
enum class Then { starts, keepLocal, takeCloud, closeChoice };

// One course of events. The hitch happens once, and `then` matters only if the deletion is
// cancelled somewhere.
struct BlankSavesRow {
    const char* name;
    Device deleted, cancelled;
    Hitch hitch;
    Then then;
};

// GoogleTest finds this by its name and argument type, and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const BlankSavesRow& row, std::ostream* out) {
    *out << row.name;
}

/// Made on this device once the account's fate is known.
constexpr std::int64_t progressGold = 4242;

/// This device's saves are blank because of a deletion; every row runs to the start after next.
class BlankSaves : public Account, public testing::WithParamInterface<BlankSavesRow> {
protected:
    void Delete() {
        // The other device logs in and takes the cloud copy before it deletes the account. This
        // device still has its full saves then, and learns of the deletion at its next start.
        if (GetParam().deleted == Device::other) {
            game.LaunchOn(otherDevice.Path());
            game.OpenSettings();
            game.TapLogin();
            game.Tap("btnChooseServer");
            game.UntilReloaded();
            game.OpenSettings();
        }
        AskForDeletion();
        game.Tap("PopupDeleteAccount/btnYes");
        game.Until(Application::IsQuitRequested, "the game to quit");
    }

    /// The start shows the notice: the account waits to be deleted.
    void StartWaiting(const std::filesystem::path& device) {
        game.LaunchOn(device);
        if (game.IsShown("TestDialog")) game.Tap("TestDialog/btnAccept");
        // A device that remembers no login asks the server only from the settings.
        if (!game.WaitFor([&] { return game.IsShown("PopupDeletedAccount"); }, 2)) {
            game.OpenSettings();
            game.TapLogin();
        }
        game.Until("PopupDeletedAccount");
        game.Wait(0.5);
        EXPECT_TRUE(game.CanTap("btnCancelDel")) << "a notice whose cancellation cannot be tapped holds the player";
    }

    // Goes on until this device is in the menu, whatever the hitch was. It gives the player one
    // more start and one more cancellation, but does not insist that the notice shows up.
    void Cancel() {
        const Hitch hitch = GetParam().hitch;
        if (hitch == Hitch::cancelRequest) Spoil("user/cancel");
        if (hitch == Hitch::cancelLogin) Spoil("user/info");
        if (hitch == Hitch::cancelDownload) Spoil("game/get");
        // Lets the first user/info pass, the login of the cancellation itself, and fails the
        // second, which the start after the reload sends.
        if (hitch == Hitch::reloadedLogin) game.Server().Inject({.action = "user/info", .httpStatus = 502, .skip = 1});
        if (hitch == Hitch::quitWhileCancelling) {
            game.Server().Inject({.action = "user/cancel", .body = R"({"result_code":1})", .delayMs = 1500});
            game.OnASlowNetwork([&] {
                game.Tap("btnCancelDel");
                game.Tap("PopupDeletedAccount/btnClose");
            });
        } else {
            CancelDeletion();
        }
        if (game.IsShown("PopupDeletedAccount") || Application::IsQuitRequested()) {
            // The player gives up there, and starts again later.
            game.Relaunch();
            if (game.IsShown("TestDialog")) game.Tap("TestDialog/btnAccept");
            // The cancellation may have reached the server although the device never heard of it.
            // The account is then back already, no notice comes, and the start is left as it is.
            if (game.WaitFor([&] { return game.IsShown("PopupDeletedAccount"); }, 2)) CancelDeletion();
        }
        // The reload may already be over by now. UntilReloaded waits for the loading scene to
        // appear, and would then wait for one that no longer comes.
        if (Scenes::ActiveName() != SceneName::menu) game.UntilReloaded();
    }

    /// Sends the saves as a stage's end would, when logged in.
    void Upload() {
        const auto upload = PlayerModelManager::UploadPlayerData();
        game.Until([&] { return upload.IsDone(); }, "the upload");
    }

    // Logs in directly if need be, without the choice in the settings, and reads the copy into a
    // model of its own, so that the check does not disturb this device's progress.
    int StageInCloud() {
        if (!game.IsLoggedIn()) game.LogIn();
        const auto download = CloudCopy::Download();
        game.Until([&] { return download.IsDone(); }, "the cloud copy");
        StageModel stages;
        PopulateModel(download.Result().models.at(std::string(StageModel::className)), stages);
        return StageController::GetStageMaxClear(stages);
    }

    void Choose() {
        const Then then = GetParam().then;
        if (then == Then::starts) return;
        // Offering the choice needs a login from the settings, so a row with a choice presumes
        // that the start has left the player logged out.
        ASSERT_FALSE(game.IsLoggedIn()) << "logged out, with the blank saves, the player can log in";
        game.OpenSettings();
        game.TapLogin();
        game.Until("PopupChooseData");
        if (then == Then::keepLocal) game.Tap("btnChooseLocal");
        if (then == Then::takeCloud) game.Tap("btnChooseServer");
        if (then == Then::closeChoice) game.PressKey("Escape");
        // Taking the cloud copy reloads the game. The other two leave the settings open, which is
        // the state that UntilAnswered waits for.
        then == Then::takeCloud ? game.UntilReloaded() : game.UntilAnswered();
    }
};

TEST_P(BlankSaves, KeepTheCloudCopyTheProgressAndTheLogin) {
    const BlankSavesRow& row = GetParam();
    Delete();
    if (row.hitch == Hitch::offlineStart) {
        // A start that cannot reach the server cannot know of a waiting deletion, so it must show
        // the menu without the notice.
        game.Server().Stop();
        game.LaunchOn(thisDevice);
        EXPECT_FALSE(game.IsShown("PopupDeletedAccount"));
        game.Server().Restart();
    }
    // Left out just for a deletion made here and cancelled on the other device: this device then
    // sees the account again only when it is already back. If both happened elsewhere, this start
    // is the one that blanks the saves here.
    if (row.deleted == Device::other || row.cancelled != Device::other) StartWaiting(thisDevice);

    if (row.cancelled == Device::none) {
        // An account that nobody cancels has to bring the notice at each start, with a
        // cancellation that can be tapped, and not only at the first.
        for (int start = 0; start < 3; ++start) StartWaiting(thisDevice);
        return;
    }
    if (row.cancelled == Device::here) {
        Cancel();
    } else {
        StartWaiting(otherDevice.Path());
        CancelDeletion();
        game.UntilReloaded();
    }

    game.LaunchOn(thisDevice);
    EXPECT_FALSE(game.IsShown("PopupDeletedAccount")) << "the account is back";
    EXPECT_TRUE(game.CanTap("btnSetting")) << "the player can go on";
    // The dangerous moment: if the start had stayed logged in on blank saves, this upload would
    // replace the cloud copy, and the stage check at the end would find it.
    Upload();
    CurrencyController::SetCurrencyGold(progressGold);
    // Noted before the choice, because a login that the start has kept must last. A closed choice
    // undoes its own login, so it adds nothing here.
    bool isLoggedIn = game.IsLoggedIn();
    Choose();
    if (row.then == Then::keepLocal || row.then == Then::takeCloud) isLoggedIn = true;

    // Progress is made before the choice, so taking the cloud gives it up for 7777, while the
    // other outcomes keep 4242.
    const std::int64_t gold = row.then == Then::takeCloud ? cloudGold : progressGold;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        game.Relaunch();
        EXPECT_FALSE(game.IsShown("PopupDeletedAccount"));
        EXPECT_TRUE(game.CanTap("btnSetting"));
        if (isLoggedIn) EXPECT_TRUE(game.IsLoggedIn()) << "a login that went through stays";
        EXPECT_EQ(Gold(), gold) << "the progress made here is kept";
        Upload();
    }
    // Two cleared stages are what the account had before the deletion. Keeping the local saves is
    // left out, as it sends the blank stages up on purpose.
    if (row.then != Then::keepLocal) EXPECT_EQ(StageInCloud(), 2) << "the blank saves never went up";
}

// Each row's name becomes the last part of its test's name. The last two rows are never cancelled,
// so the test returns before their Then::starts is looked at.
INSTANTIATE_TEST_SUITE_P(
    , BlankSaves,
    testing::Values(
        BlankSavesRow{"DeletedHereCancelledHere", Device::here, Device::here, Hitch::none, Then::starts},
        BlankSavesRow{"CancelRequestFails", Device::here, Device::here, Hitch::cancelRequest, Then::starts},
        BlankSavesRow{"CancelLoginFailsThenLocalKept", Device::here, Device::here, Hitch::cancelLogin, Then::keepLocal},
        BlankSavesRow{"CancelDownloadFailsThenChoiceClosed", Device::here, Device::here, Hitch::cancelDownload,
                      Then::closeChoice},
        BlankSavesRow{"ReloadedStartsLoginFails", Device::here, Device::here, Hitch::reloadedLogin, Then::starts},
        BlankSavesRow{"QuitWhileCancelling", Device::here, Device::here, Hitch::quitWhileCancelling, Then::starts},
        BlankSavesRow{"OfflineStartThenCancelledHere", Device::here, Device::here, Hitch::offlineStart, Then::starts},
        BlankSavesRow{"CancelledOnTheOtherDevice", Device::here, Device::other, Hitch::none, Then::starts},
        BlankSavesRow{"CancelledOnTheOtherDeviceThenCloudTaken", Device::here, Device::other, Hitch::none,
                      Then::takeCloud},
        BlankSavesRow{"DeletedOnTheOtherDeviceCancelledHere", Device::other, Device::here, Hitch::none, Then::starts},
        BlankSavesRow{"DeletedAndCancelledOnTheOtherDeviceThenLocalKept", Device::other, Device::other, Hitch::none,
                      Then::keepLocal},
        BlankSavesRow{"CancelDownloadFailsThenLocalKept", Device::here, Device::here, Hitch::cancelDownload,
                      Then::keepLocal},
        BlankSavesRow{"CancelDownloadFailsThenCloudTaken", Device::here, Device::here, Hitch::cancelDownload,
                      Then::takeCloud},
        BlankSavesRow{"DeletedOnTheOtherDeviceNeverCancelled", Device::other, Device::none, Hitch::none, Then::starts},
        BlankSavesRow{"OfflineStartNeverCancelled", Device::here, Device::none, Hitch::offlineStart, Then::starts}),
    [](const auto& row) { return std::string(row.param.name); });

/// The server refuses a request, or gives it no answer of its own.
class AccountTrouble : public Account, public testing::WithParamInterface<bool> {
protected:
    // Hides the two-argument version of the base class, so that in these tests each spoiled action
    // follows the parameter. The base call has to be qualified for the same reason.
    void Spoil(const char* action) { Account::Spoil(action, GetParam()); }
};

TEST_P(AccountTrouble, ALoginThatFailsHalfWayLeavesThePlayerLoggedOut) {
    LogOut();
    // The first request of the login fails, so nothing has been undone yet: the player gets a
    // notice and can tap the button again at once.
    Spoil("user/info");
    game.TapLogin();
    game.Acknowledge("Could not log in");
    EXPECT_FALSE(game.IsLoggedIn());
    EXPECT_TRUE(game.CanTap("btnLoginGG"));

    for (const char* action : {"game/get", "coin/get"}) {
        // These two requests follow a login that has gone through, so the failure has to log the
        // player out again and leave the saves and the mark as they were.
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
        // The login button stays off after such a failure; opening the settings anew brings it
        // back for the next round.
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
        // Opened anew in each round, because a failed load leaves both buttons of this popup off.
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
    // Stops the save at a different request each time. The popup stays open and btnSave usable, so
    // the next try needs no reopening.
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
    // The popup stays open with the phrase still typed, so the deletion can be tried again without
    // starting over.
    EXPECT_TRUE(game.CanTap("PopupDeleteAccount/btnYes"));
    EXPECT_FALSE(Application::IsQuitRequested());
    game.Relaunch();
    EXPECT_EQ(Gold(), cloudGold);
}

TEST_P(AccountTrouble, ACancellationIsDecidedByTheLoginAfterIt) {
    DeleteAndRelaunch();
    Spoil("user/cancel");
    // The failed request alone raises no error. The login after it decides, finds the account
    // still marked for deletion and opens the notice again.
    EXPECT_THAT(CancelDeletion(), testing::IsEmpty());
    EXPECT_FALSE(game.IsLoggedIn());
    EXPECT_EQ(game.FindAll("PopupDeletedAccount").size(), 2) << "the login has opened it again, over the first";
    EXPECT_TRUE(game.CanTap("btnCancelDel"));

    game.Tap("btnCancelDel");
    ExpectCloudCopyRestored();

    // The account is back, but the login after the cancellation fails or its download does.
    for (const char* action : {"user/info", "game/get", "coin/get"}) {
        SCOPED_TRACE(action);
        // Each round starts from the menu with the settings closed, since the checks that end the
        // previous one relaunch the game.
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
    // Without a server, the start cannot show the notice. That leaves the login in the settings as
    // the place where the deletion comes up, which is the path tested here.
    game.Server().Stop();
    game.Relaunch();
    if (game.IsShown("TestDialog")) game.Tap("TestDialog/btnAccept");
    game.Server().Restart();
    game.OpenSettings();
    game.TapLogin();
    game.Until("PopupDeletedAccount");

    // The cancellation gets through and the login after it does not: the account is back, and this
    // device has no copy of it yet.
    Spoil("user/info");
    EXPECT_THAT(CancelDeletion(), testing::SizeIs(1));
    ExpectTheCloudCopyKeptFromTheBlankSaves();
}

TEST_P(AccountTrouble, QuittingAfterAHalfDoneCancellationStillOffersTheCloudCopy) {
    DeleteAndRelaunch();
    Spoil("game/get");
    EXPECT_THAT(CancelDeletion(), testing::SizeIs(1));
    // Unlike the other half-done cancellations, the first start after this one reaches the server.
    // It too must leave the player able to log in and be offered the choice.
    game.Relaunch();
    game.OpenSettings();
    game.TapLogin();
    game.Tap("btnChooseServer");
    ExpectCloudCopyRestored();
}

// Runs each test with true, where the server refuses the request, and with false, where the
// request ends in HTTP 502.
INSTANTIATE_TEST_SUITE_P(, AccountTrouble, testing::Bool(),
                         [](const auto& refuses) { return refuses.param ? "Refused" : "Unanswered"; });

}  // namespace
}  // namespace redoubt
