/*
 * Plays whole trips from the menu into a battle and back, and checks what the menu shows
 * afterwards. A test enters the menu with some progress, starts a battle, clears waves or loses
 * the base, and leaves by a button of the last dialog. The helpers share one BattleGame and go in
 * that order, since each waits for the scene or dialog in which the next one acts.
 */
#include <gtest/gtest.h>

#include "config/tables/mission_configs.h"
#include "menu/hub_game.h"
#include "player/controllers/mission_controller.h"
#include "support/game/battle_game.h"

namespace redoubt {
namespace {

/// From the menu through real battles, and back.
class RoundTrip : public testing::Test {
protected:
    void EnterMenu(const std::function<void()>& progress) {
        Port<TutorialPort>::Connect<TutorialPort>();
        // The progress is set before the scene loads, so the menu opens on it.
        progress();
        Scenes::Load(SceneName::menu);
        game.UntilScene(SceneName::menu);
    }

    void Start(const char* scene) {
        game.Tap("btnStart");
        game.UntilScene(scene);
    }

    void WinUntil(const char* dialog) {
        // Each round gives the dialog up to 4 seconds before another wave is cleared, and the
        // limit of 50 ends the loop if it does not come.
        for (int wave = 0; wave < 50 && !game.WaitFor([&] { return game.IsShown(dialog); }, 4); ++wave)
            game.ClearWave();
        ASSERT_TRUE(game.IsShown(dialog));
    }

    /// Leaves by a button of the battle's last dialog, and dismisses the notices that follow.
    void Leave(const char* button) {
        game.Tap(button);
        game.UntilScene(SceneName::menu);
        game.Wait(1);
        PopupManager::CloseAllPopup();
    }

    BattleGame game{GameModeType::normal, 1, {}, {.serverUrl = "local"}};
};

TEST_F(RoundTrip, WinningStageTwoAsksForAReviewOnceAndSelectsTheNext) {
    EnterMenu([] { ReachStage(2); });
    Start(SceneName::gameplay);
    WinUntil("PopupReviewGame");
    game.PressKey("Escape");
    game.Until("PopupVictory");
    Leave("btnOk");
    EXPECT_TRUE(game.IsShown("stage3/selected"));

    game.Tap("stage2/btnEnterStage");
    Start(SceneName::gameplay);
    WinUntil("PopupVictory");
    EXPECT_FALSE(game.IsShown("PopupReviewGame"));
}

TEST_F(RoundTrip, AnInfiniteRunEndsOnItsMapWithItsResultInTheRanking) {
    EnterMenu(Veteran);
    game.LogIn();
    game.Tap("btnInfiniteMode");
    game.Tap("btnMap3");
    Start(SceneName::infinite);
    game.ClearWave();
    game.ClearWave();
    game.LoseBase();
    Leave("btnQuit");
    EXPECT_TRUE(game.IsShown("btnMap3/objSelect"));
    game.Until("rankInvidian/imgTop3");
    EXPECT_EQ(game.TextOf("rankInvidian/txtClearWave"), "Wave 2");
}

TEST_F(RoundTrip, ARandomRunGrantsTheFreeRewardsOfItsWaves) {
    EnterMenu([] {
        Veteran();
        // One wave is enough for the first mission, so the single ClearWave below completes it.
        ConfigManager::GetConfig<MissionRandomModeConfig>().listConfigItems.front().mission_count = 1;
    });
    game.Tap("btnRandomMode");
    Start(SceneName::random);
    game.ClearWave();
    game.LoseBase();
    Leave("btnQuit");
    const std::string& first = ConfigManager::GetConfig<MissionRandomModeConfig>().listConfigItems.front().index;
    EXPECT_TRUE(MissionController::GetClaimRandomMission(first, true).Get());
    // The reward is already marked as claimed, so this tap must not grant it a second time.
    game.Tap("items0/btnFree");
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("PopupReceviedReward"));
}

}  // namespace
}  // namespace redoubt
