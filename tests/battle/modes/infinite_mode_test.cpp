/*
 * Checks how infinite mode counts waves beyond its table, what it records as the best run, and how
 * it behaves with and without a server. The fixture starts an offline battle and jumps to the wave
 * a test needs, while the last test drives a game with a local server. Results are read back
 * through StageController, which keeps a separate best for each leaderboard round.
 */
#include <gmock/gmock.h>

#include "battle/modes/endless/game_play_infinity_manager.h"
#include "engine/platform/application.h"
#include "player/controllers/ability_controller.h"
#include "player/controllers/stage_controller.h"
#include "support/game/battle_game.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

struct InfiniteMode : testing::Test {
    const RecordHighestWaveInfinite& Best(int round = -1) {
        return StageController::GetWaveHighInfinite(LeaderboardType::infinity_mode_ranking_2, round);
    }

    // Sets the wave through the cheat entry first and then starts it, so a test reaches a late
    // wave without clearing those before it.
    void JumpTo(int wave) {
        battle.SetWaveModeFromCheat(wave);
        battle.SetWave(wave);
    }

    // The game must be declared before the reference below, which is bound to the battle that the
    // game has started.
    BattleGame game{GameModeType::infinite, 2};
    GamePlayInfinityManager& battle = dynamic_cast<GamePlayInfinityManager&>(BattleGame::Battle());
};

TEST_F(InfiniteMode, PastTheLastRowTheTableRepeatsWhileTheShownWaveCountsOn) {
    const int rows = battle.maxWave;
    JumpTo(rows);
    game.ClearWave();
    EXPECT_EQ(battle.GetWaveCurrent(), rows + 1);
    // Two counters part here: GetWaveCurrent goes on to rows + 1, while waveCurrent drops back to
    // the first repeated row and amountLoopWave becomes 1.
    EXPECT_EQ(battle.waveCurrent.Get(), battle.waves.FirstRepeatedWave());
    EXPECT_EQ(battle.waves.amountLoopWave, 1);
    game.Expect(fmt::format("Wave {}", rows + 1));

    // Taken inside the repeated wave, so that the replay after the revive is compared with the
    // same wave in the same loop.
    const int enemies = battle.totalEnemyOnWave.Get();
    game.LoseBase();
    battle.AfterResurrectWithGold().Forget();
    game.Wait(1.1);
    EXPECT_EQ(battle.totalEnemyOnWave.Get(), enemies) << "a replayed wave does not grow";

    battle.RestartStage().Forget();
    game.Step();
    EXPECT_EQ(battle.GetWaveCurrent(), 1);
    EXPECT_EQ(battle.waves.amountLoopWave, 0);
    EXPECT_EQ(battle.combatCoinEarn, 0);
    // Only the last row was cleared; wave rows + 1 was lost, so the record stays at rows.
    EXPECT_EQ(Best().waveHigh, rows);
}

// Each wave uses a different ability: hammer in wave 1, gas twice in wave 2, hero in the lost wave
// 3. The record must therefore be 2 waves with gas used 2 times, without the hammer or the hero.
TEST_F(InfiniteMode, ADefeatKeepsTheClearedWavesWithTheAbilitiesOfTheLastOne) {
    AbilityController::SubAbility(AbilityIndex::hammer, 1);
    game.ClearWave();
    AbilityController::SubAbility(AbilityIndex::gas, 1);
    AbilityController::SubAbility(AbilityIndex::gas, 1);
    game.ClearWave();
    AbilityController::SubAbility(AbilityIndex::hero, 1);
    game.LoseBase();
    game.Until("PopupDefeatInfinite");

    EXPECT_EQ(Best().waveHigh, 2);
    ASSERT_EQ(Best().recordAbilities.size(), 1U);
    EXPECT_EQ(Best().recordAbilities[0].abilityType, AbilityIndex::gas);
    EXPECT_EQ(Best().recordAbilities[0].countUsed, 2);
    EXPECT_EQ(*menuIndexTab, 1);
    EXPECT_EQ(battle.GetReasonLogFirebase(), "Infinity2");
}

TEST_F(InfiniteMode, ASilentServerDoesNotWipeTheBestOfTheRound) {
    // Round 7 already has a best of 9. Pausing at wave 3 must not replace it, and round 8 must
    // still read 0 because rounds are kept apart.
    StageController::RecordWaveHighInfinite(battle.leaderboardType, 9, {}, 7);
    JumpTo(3);
    Application::SetPaused(true);
    EXPECT_EQ(Best(7).waveHigh, 9);
    EXPECT_EQ(Best(8).waveHigh, 0);
}

TEST(InfiniteModeOnline, LearnsTheRoundAndKeepsItThroughARestartThatCannotPostItsScore) {
    GameDriver game({}, {.serverUrl = "local"});
    game.UntilScene(SceneName::menu);
    game.LogIn();
    EnterBattle(game, GameModeType::infinite, 1);
    auto& battle = dynamic_cast<GamePlayInfinityManager&>(*GamePlayManager::instance);
    // The round is -1 until the server's answer has arrived, so the test waits for that before it
    // remembers the value.
    game.Until([&] { return battle.roundLeaderboard != -1; }, "the round");
    const int round = battle.roundLeaderboard;

    battle.SetWaveModeFromCheat(3);
    // The server stops before the restart, so posting the score fails. The restart must still
    // finish, without an exception in its result, and return to wave 1 with the round it had
    // learned.
    game.Server().Stop();
    const Task<> restart = battle.RestartStage();
    game.Until([&] { return restart.IsDone(); }, "the failed post");
    EXPECT_NO_THROW(restart.Result());
    EXPECT_EQ(battle.GetWaveCurrent(), 1);
    EXPECT_EQ(battle.roundLeaderboard, round);
}

}  // namespace
}  // namespace redoubt
