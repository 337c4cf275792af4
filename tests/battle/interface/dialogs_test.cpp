/*
 * Works through the dialogs of a battle: pause, victory, defeat, the offers paid by ads and the
 * results of the endless modes. Some are reached by tapping through a running game, while others
 * are opened directly and filled through SetData. Two rules recur: a choice takes effect once
 * however quickly it is tapped again, and the clock stands still behind a dialog and afterwards
 * goes on as it was. Tests that need a server run against a local one, and others read the
 * analytics journal to see what was recorded.
 */
#include <gmock/gmock.h>

#include "battle/dialogs/buff_offers.h"
#include "battle/dialogs/popup_defeat.h"
#include "battle/dialogs/popup_pause.h"
#include "battle/dialogs/popup_victory.h"
#include "battle/interface/equipped_battle.h"
#include "battle/modes/endless/game_play_endless_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "framework/common/time_controller.h"
#include "framework/popup/popup_manager.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/leaderboard_controller.h"
#include "player/models/buff_model.h"
#include "player/save_refusals.h"
#include "support/game/journals.h"

namespace redoubt {
namespace {

using testing::IsEmpty;

TEST(PauseDialog, PutsThePauseFlagBackButARestartAlwaysRuns) {
    EquippedBattle game;
    for (const bool wasPaused : {false, true}) {
        // The player's pause and the open dialog are separate flags, and either stops the clock.
        // Closing the dialog clears its own flag and must leave the player's as it was.
        game.Battle().isPause.Set(wasPaused);
        game.PressKey("Escape");
        game.Wait(0.3);
        EXPECT_TRUE(game.Battle().isOpepPopup.Get() && TimeController::timeScaleGame() == 0);
        game.PressKey("Escape");
        game.UntilGone("PopupPause");
        EXPECT_EQ(game.Battle().isPause.Get(), wasPaused);
        EXPECT_FALSE(game.Battle().isOpepPopup.Get());
    }
    game.PlaceTurret(game.ground);
    // The speed is raised first, so a time scale of 1 after the restart shows that the speed was
    // reset and that no pause was left on.
    game.Tap("btnSpeedUp");
    game.Tap("btnSetting");
    game.Tap("btnRestart");
    game.UntilGone("PopupPause");
    EXPECT_EQ(TimeController::timeScaleGame(), 1);
    EXPECT_THAT(game.TurretsOn(game.ground), IsEmpty());
}

/// Logged in, at wave 3 of an infinite run, with the pause dialog open: a restart posts a score first.
void PauseAnOnlineRun(GameDriver& game) {
    game.UntilScene("3-menu");
    game.LogIn();
    EnterBattle(game, GameModeType::infinite, 1);
    GamePlayManager::instance->SetWaveModeFromCheat(3);
    game.Tap("btnSetting");
    game.Wait(0.5);
}

TEST(PauseDialog, TakesNoOtherChoiceWhileARestartWaitsForTheServer) {
    GameDriver game({}, {.serverUrl = "local"});
    PauseAnOnlineRun(game);

    // With no frame between, so that the server cannot have answered.
    game.Get("btnRestart").Require<Button>().onClick.Emit();
    const PopupPause* dialog = PopupManager::GetPopup<PopupPause>();
    ASSERT_NE(dialog, nullptr);
    // All three ways out, restart, exit and the back key, stay shut until the answer arrives;
    // otherwise a second choice could cross the first.
    EXPECT_FALSE(game.CanTap("btnRestart") || game.CanTap("btnExit") || dialog->canCloseByBackKey);
    game.UntilGone("PopupPause");
    // The run stood at wave 3, so wave 1 proves that the restart went through.
    EXPECT_EQ(game.TextOf("txtWave"), "Wave 1");
}

TEST(PauseDialog, ARestartWhoseScoreCannotBePostedStillStartsTheRunAgain) {
    for (const bool serverGone : {true, false}) {
        SCOPED_TRACE(serverGone ? "the server is gone" : "the server's answer cannot be read");
        GameDriver game({}, {.serverUrl = "local"});
        PauseAnOnlineRun(game);
        if (serverGone) {
            // The server is stopped only now, since logging in needed it.
            game.Server().Stop();
        } else {
            // Here the server does reply, but with text that cannot be read as an answer, which
            // takes a different path from a lost connection.
            game.Server().Inject({.action = "leaderboard/save", .body = "not an answer"});
        }
        game.Tap("btnRestart");
        game.UntilGone("PopupPause");
        EXPECT_EQ(game.TextOf("txtWave"), "Wave 1");
        EXPECT_FALSE(GamePlayManager::instance->isPause.Get());
        // The cast to a reference throws if another mode is running, so the check cannot pass on
        // the wrong battle.
        const auto& battle = dynamic_cast<const GamePlayEndlessManager&>(*GamePlayManager::instance);
        EXPECT_EQ(LeaderboardController::GetMyLeaderboardLocal(battle.leaderboardType), nullptr)
            << "a score that failed to post is not kept";
    }
}

TEST(VictoryDialog, PaysItsBonusOnceRoundingHalvesToEven) {
    struct Case {
        int reward, healthBonus;
        const char* multiplier;
        int paid;
    };
    EquippedBattle game;
    // The bonus is the whole reward times the multiplier less one: (100 + 50) × 1 = 150. Five at
    // 1.5 gives 2.5, which rounds to 2, and seven gives 3.5, which rounds to 4. A multiplier of 1
    // pays nothing.
    for (auto [reward, healthBonus, multiplier, paid] :
         {Case{100, 50, "2", 150}, {5, 0, "1.5", 2}, {7, 0, "1.5", 4}, {9, 0, "1", 0}}) {
        game.SetGeneral("ad_victory_receive_extra_gold_after_watch_ad", multiplier);
        const std::int64_t before = CurrencyController::GetCurrencyGold();
        auto& dialog = PopupManager::OpenPopup<PopupVictory>();
        dialog.SetData(1, reward, healthBonus, false, {});
        // The second tap must not pay again, and the dialog has to stay open with the new total.
        game.DoubleTap("btnWatchAds");
        EXPECT_EQ(CurrencyController::GetCurrencyGold() - before, paid);
        EXPECT_EQ(game.TextOf("PopupVictory/txtCurrency"), "+" + std::to_string(reward + healthBonus + paid));
        EXPECT_FALSE(dialog.IsClosing());
        // Removed by hand because watching the ad leaves it open, and the next case needs a dialog
        // of its own.
        dialog.GetNode().Destroy();
    }
}

TEST(VictoryDialog, ABonusThatCannotBeSavedIsNotPaidAndStaysOnOffer) {
    EquippedBattle game;
    game.SetGeneral("ad_victory_receive_extra_gold_after_watch_ad", "2");
    const std::int64_t before = CurrencyController::GetCurrencyGold();
    PopupManager::OpenPopup<PopupVictory>().SetData(1, 100, 50, false, {});
    // The first function tries to collect the bonus under each kind of refusal, and the second
    // checks that nothing changed: same gold, same total, and a button that can be tapped again.
    UnderEachRefusalOfAPurchase(
        [&] {
            game.DoubleTap("btnWatchAds");
            game.Expect("could not be saved");
        },
        [&] {
            EXPECT_EQ(CurrencyController::GetCurrencyGold(), before);
            EXPECT_TRUE(game.CanTap("btnWatchAds"));
            EXPECT_FALSE(game.IsShown("txtBonusAds"));
            EXPECT_EQ(game.TextOf("PopupVictory/txtCurrency"), "+150");
            game.Wait(4);
        });

    // With saving possible again, the offer pays its 150 once, the total doubles to 300 and the
    // button goes away.
    game.Tap("btnWatchAds");
    EXPECT_EQ(CurrencyController::GetCurrencyGold(), before + 150);
    EXPECT_EQ(game.TextOf("PopupVictory/txtCurrency"), "+300");
    EXPECT_FALSE(game.IsShown("btnWatchAds"));
}

TEST(VictoryDialog, LightsTheEarnedStarsInTurn) {
    EquippedBattle game;
    PopupManager::OpenPopup<PopupVictory>().SetData(2, 1, 1, true, {});
    game.Wait(0.1);
    // The looks fall at about 0.1, 0.4, 0.7 and 1.0 seconds. The last one shows that the third
    // star, which was not earned, stays dark.
    for (int expected : {0, 1, 2, 2}) {
        const auto isLit = [&](const char* star) { return game.Get(star).Require<Image>().color == Color::White(); };
        EXPECT_EQ(isLit("stars0") + isLit("stars1") + isLit("stars2"), expected);
        game.Wait(0.3);
    }
    EXPECT_FALSE(game.IsShown("groupFirstClearReward"));
}

TEST(DefeatDialog, SellsRevivesUntilNoneAreLeft) {
    BattleGame game(GameModeType::normal, 3);
    game.SetGeneral("number_time_to_resurrect_in_a_stage", "1");
    // One gold short of the price of 100. The refused attempt must not use up the only revive.
    CurrencyController::SetCurrencyGold(99);
    game.LoseBase();
    game.Tap("btnResurrectedGold");
    game.Expect("Not enough gold");
    game.Expect("Revives left: 1");
    EXPECT_FALSE(game.IsShown("btnResurrected"));

    CurrencyController::SetCurrencyGold(100);
    game.Tap("btnResurrectedGold");
    game.UntilGone("PopupDefeat");
    EXPECT_EQ(CurrencyController::GetCurrencyGold(), 0);

    game.Wait(2);
    // The single revive is spent, so the second defeat offers no way back and leaves only
    // quitting.
    game.LoseBase();
    game.Until("btnQuit");
    game.Step(2);
    EXPECT_FALSE(game.IsShown("btnResurrectedGold") || game.IsShown("txtResurrected"));
    game.PressKey("Escape");
    game.UntilScene("3-menu");
}

TEST(Offers, AreGrantedAsOftenAsABattleAllows) {
    EquippedBattle game;
    game.Tap("btnPause");
    const std::int64_t before = game.Currency();
    // Each round taps twice but may grant one drop: 120 above the start after the first and 240
    // after the second. The third request is refused.
    for (int drop = 0; drop < 2; ++drop) {
        game.Tap("btnGoldPlus");
        game.DoubleTap("btnWatchAd");
        EXPECT_EQ(game.Currency(), before + 120 * (drop + 1));
        game.PressKey("Escape");
        game.Tap("btnResume");
    }
    game.Tap("btnGoldPlus");
    game.Expect("No supply drops");

    game.Tap("btnGoldBuff");
    game.Tap("btnWatchAd");
    game.Tap("btnGoldBuff");
    game.Expect("already active");
    // The pause set at the start has outlasted every offer, and with nothing left to claim both
    // red dots are gone.
    EXPECT_TRUE(game.IsShown("imgSelectGoldBuff") && game.Battle().isPause.Get());
    EXPECT_FALSE(game.IsShown("reddotGoldBuff") || game.IsShown("reddotGoldPlus"));
}

TEST(Offers, AHeldBuffIsSpentOnceAndTheSpeedOfferOnlyStopsTheClock) {
    EquippedBattle game;
    // Two are held, so one left after a double tap means that the second tap spent nothing.
    GetPlayerModel<BuffModel>().GetAdBuff(AdBuffType::buff_gold_kill_object).count.Set(2);
    PopupManager::OpenPopup<PopupActiveBuff>();
    game.DoubleTap("btnConfirm");
    EXPECT_EQ(game.TextOf("txtGoldBuffCount"), "1");
    game.Tap("btnClose");

    game.Tap("btnSpeedUp");
    PopupManager::OpenPopup<PopupActiveX2Speed>();
    game.Tap("btnWatchAds");
    // The ad has been watched, but the open dialog still holds the clock at 0. Closing it brings
    // back the speed of 2 that the button had set.
    EXPECT_EQ(TimeController::timeScaleGame(), 0);
    game.Tap("btnClose");
    EXPECT_EQ(TimeController::timeScaleGame(), 2);
}

TEST(ResultDialogs, ThoseOfTheEndlessModesShowTheirWaves) {
    EquippedBattle game;
    PopupManager::OpenPopup<PopupDefeatRandom>().SetData(6, 0);
    game.Expect("Waves cleared: 6");
    // The second value given is 0, and with no reward its panel stays hidden.
    EXPECT_FALSE(game.IsShown("objReward"));
    PopupManager::OpenPopup<PopupVictoryRandom>().SetData();
    PopupManager::OpenPopup<PopupVictoryInfinite>().SetData(12);
    game.Expect("Waves cleared: 12");
    game.Tap("btnOk");
    game.UntilScene("3-menu");
}

/// The results of the random runs that analytics have heard of since the last call.
std::vector<std::string> RandomResults(const Driver& game) {
    std::vector<std::string> results;
    // Taking the journal also empties it, so each call returns only what came after the one
    // before.
    for (const Json& entry : TakeJournal(game, "analytics")) {
        if (entry["event"] == "RandomResult") results.push_back(entry["parameters"]["play_result"]);
    }
    return results;
}

TEST(ResultDialogs, EachWayOutOfARandomRunIsRecordedAndNoOtherRun) {
    for (const GameModeType mode : {GameModeType::random, GameModeType::normal}) {
        EquippedBattle game(mode);
        // Called for its side effect alone: it discards what was recorded while the battle was
        // being set up.
        RandomResults(game);
        game.Tap("btnSetting");
        game.Tap("btnRestart");
        game.UntilGone("PopupPause");
        game.LoseBase();
        game.Tap("btnRestart");
        game.UntilGone("PopupDefeat");
        game.LoseBase();
        game.Tap("btnQuit");
        game.UntilScene("3-menu");
        // The restart from the pause dialog is recorded as such, while a defeat counts as lost
        // whether the player then restarts or quits. The normal mode goes through the same steps
        // and records nothing.
        const std::vector<std::string> expected = mode == GameModeType::random
                                                      ? std::vector<std::string>{"restart", "lose", "lose"}
                                                      : std::vector<std::string>{};
        EXPECT_EQ(RandomResults(game), expected) << EnumName(mode);
    }
    // Leaving through the pause dialog ends the run, so this way out needs a battle of its own.
    EquippedBattle game(GameModeType::random);
    RandomResults(game);
    game.Tap("btnSetting");
    game.Tap("btnExit");
    game.UntilScene("3-menu");
    EXPECT_THAT(RandomResults(game), testing::ElementsAre("exit"));
}

}  // namespace
}  // namespace redoubt
