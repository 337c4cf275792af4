/*
 * Plays battles through a BattleGame by tapping named buttons and map cells, then checks what the
 * popups show and what the controllers hold once the menu is back. BuildGun pays for the turrets
 * of the winning run, while the other runs build none. The endless-mode runs restart the game
 * before they read the best wave, so that value has to outlive the game that set it.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/core/enum_names.h"

#include "player/controllers/currency_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/models/stage_model.h"
#include "support/game/battle_game.h"

namespace redoubt {
namespace {

// Waits for the price before tapping, so that each gun is paid for out of what the battle has
// brought in by then. The cell goes first because the build button applies to the cell just
// tapped.
void BuildGun(BattleGame& game, Vec2i cell) {
    game.Until([&] { return game.Battle().currency.Get() >= 50; }, "the price of a gun", 120);
    game.TapCell(cell);
    game.Tap("build_machine_gun_tower");
}

TEST(BattleByTaps, WinningTheFirstStageUnlocksTheNext) {
    BattleGame game;
    game.Tap("btnSpeedUp");
    for (Vec2i cell : {Vec2i{5, 4}, {5, 6}, {3, 4}, {8, 6}, {10, 4}, {8, 4}, {7, 6}, {5, 5}, {8, 5}, {12, 4}})
        BuildGun(game, cell);
    game.Until("PopupVictory", 300);
    game.Wait(1.5);
    EXPECT_THAT(game.OverflowingTexts(), testing::IsEmpty());
    EXPECT_TRUE(game.IsShown("groupFirstClearReward"));

    // Both amounts are read before the ad is taken, so the later comparison measures the ad's
    // share alone: with 100 gold and 30 shown, the menu must find 130.
    const std::int64_t gold = CurrencyController::GetCurrencyGold();
    const int shown = std::stoi(game.TextOf("PopupVictory/txtCurrency"));
    game.Tap("btnWatchAds");
    game.Tap("btnOk");
    game.UntilScene("3-menu");
    EXPECT_EQ(CurrencyController::GetCurrencyGold(), gold + shown);
    EXPECT_EQ(StageController::GetStageMaxUnock(GameModeType::normal), 2);
}

TEST(BattleByTaps, AnIdlePlayerLosesRevivesLosesAndRestarts) {
    BattleGame game;
    game.Until("PopupDefeat", 300);
    // Read at the defeat, because a revival must go on in the same wave with 8 health, whereas a
    // restart goes back to wave 1 with 10.
    const std::string wave = game.TextOf("txtWave");
    game.Tap("btnResurrected");
    game.Wait(1.5);
    EXPECT_EQ(game.TextOf("txtWave"), wave);
    EXPECT_EQ(game.TextOf("txtHpMainBase"), "8");

    game.Until("PopupDefeat", 300);
    game.Tap("btnRestart");
    game.UntilGone("PopupDefeat");
    EXPECT_EQ(game.TextOf("txtWave"), "Wave 1/6");
    EXPECT_EQ(game.TextOf("txtHpMainBase"), "10");

    game.PressKey("Escape");
    game.Tap("btnExit");
    game.UntilScene("3-menu");
}

TEST(BattleByTaps, LeavingAnInfiniteRunPastTheTableKeepsItsBestWave) {
    BattleGame game(GameModeType::infinite, 2);
    const int rows = game.Battle().maxWave;
    // Jumps to the last row of the table, so that clearing this single wave takes the run past its
    // end.
    game.Battle().SetWaveModeFromCheat(rows);
    game.Battle().SetWave(rows);
    game.ClearWave();
    game.Tap("btnSetting");
    game.Tap("btnExit");
    game.UntilScene("3-menu");
    game.Restart();
    game.UntilScene("3-menu");
    EXPECT_EQ(StageController::GetWaveHighInfinite(LeaderboardType::infinity_mode_ranking_2, -1).waveHigh, rows);
}

TEST(BattleByTaps, ClosingTheWindowMidRunKeepsTheBestWaveOfEitherEndlessMode) {
    struct Case {
        GameModeType mode;
        int map;
        // A function and not a number, because the best wave must be read after the restart, not
        // when the cases are built.
        std::function<int()> best;
    };
    for (const auto& [mode, map, best] : {
             Case{
                 GameModeType::infinite, 2,
                 [] {
                     return StageController::GetWaveHighInfinite(LeaderboardType::infinity_mode_ranking_2, -1).waveHigh;
                 }},
             Case{GameModeType::random, 1, [] { return StageController::GetWaveRandomComplete().Get(); }},
         }) {
        SCOPED_TRACE(EnumName(mode));
        BattleGame game(mode, map);
        game.ClearWave();
        game.ClearWave();
        game.Restart();
        game.UntilScene("3-menu");
        EXPECT_EQ(best(), 2);
    }
}

}  // namespace
}  // namespace redoubt
