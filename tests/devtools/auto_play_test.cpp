/*
 * Tests auto play, which runs battles by itself. The chain test switches it on in the cheat popup,
 * reloads the menu and then merely watches the maps follow one another. The other two cover the
 * notice in a battle and the time that an enemy is left alive.
 */
#include "battle/enemies/enemy_manager.h"
#include "config/developer_switches.h"
#include "config/tables/enemy_config.h"
#include "config/tables/stage_config.h"
#include "devtools/dev_game.h"
#include "engine/core/enum_names.h"
#include "engine/scene/scenes.h"
#include "player/controllers/stage_controller.h"

namespace redoubt {
namespace {

class AutoPlayChain : public testing::TestWithParam<GameModeType> {};

TEST_P(AutoPlayChain, PlaysEveryMapOfTheModeToItsEnd) {
    const GameModeType mode = GetParam();
    // A player past the first stage has all the other tutorials still ahead.
    GameDriver game({}, withDevTools, Tutorials::shown);
    SettleInMenu(game);
    StageController::UnlockStage(2, true);
    game.Restart();
    SettleInMenu(game);
    PopupManager::CloseAllPopup();
    OpenCheats(game, "btnCheatValidate");
    game.Tap("toggleEnableAutoPlay");
    // In the campaign every enemy goes all its way, so that carriers land.
    if (mode != GameModeType::normal) SetRow(game, "Time_Enemy_Alive_(s)", "1");
    *menuIndexTab = static_cast<int>(mode);
    // The tab is set before the menu is loaded, so that the run begins in the mode under test.
    Scenes::Load(SceneName::menu);

    // Nothing here starts a map: the loop waits for auto play to bring up the next stage by
    // itself.
    for (int stage = 1; stage <= ConfigManager::GetConfig<StageConfig>().GetMaxStage(mode); ++stage) {
        game.Until([] { return static_cast<bool>(GamePlayManager::instance); }, fmt::format("map {} to begin", stage));
        ASSERT_EQ(GamePlayManager::instance->gameModeType, mode);
        ASSERT_EQ(*BattleState::stage, stage);
        int lastWave = 0, timesOnLastRow = 0;
        const auto isOver = [&] {
            // An empty reference means that the battle has been torn down, which is how the end of
            // a map is noticed.
            const Ref<GamePlayManager> battle = GamePlayManager::instance;
            if (!battle) return true;
            const bool isNewWave = std::exchange(lastWave, battle->GetWaveCurrent()) != lastWave;
            timesOnLastRow += isNewWave && battle->waveCurrent.Get() == battle->maxWave;
            return false;
        };
        game.Until(isOver, fmt::format("map {} to end", stage), 3600);
        // The campaign comes to its last row of waves once, while the other modes have to reach it
        // three times.
        EXPECT_EQ(timesOnLastRow, mode == GameModeType::normal ? 1 : 3) << "map " << stage;
    }
    game.Wait(3);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::menu);
}

INSTANTIATE_TEST_SUITE_P(Modes, AutoPlayChain, testing::ValuesIn(enumValues<GameModeType>),
                         [](const auto& test) { return EnumName(test.param); });

TEST(AutoPlayNotice, ShowsWhileItIsOnAndStopsIt) {
    BattleGame game(GameModeType::normal, 2, {}, withDevTools);
    EXPECT_FALSE(game.IsShown("btnDisableAuto"));
    OpenCheats(game, "btnCheatValidate");
    game.Tap("toggleEnableAutoPlay");
    game.Expect("AUTO PLAY GAME TO VALIDATE DATA AT STAGE 2");
    EXPECT_FALSE(game.IsShown("txtEnemyAlive"));
    // One second more than the row takes, so it is held at 300.
    SetRow(game, "Time_Enemy_Alive_(s)", "301");
    game.Expect("ENEMY TIME LIVE: 300s");

    PopupManager::CloseAllPopup();
    game.Tap("btnDisableAuto");
    EXPECT_FALSE(AutoPlay::isAutoPlay());
    EXPECT_FALSE(game.IsShown("btnDisableAuto"));
}

TEST(AutoPlayLifetime, EndsWithTheLifeThatItWasSetFor) {
    BattleGame game;
    BattleGame::Battle().isPause.Set(true);
    BattleGame::Battle().AddAmountEnemy(100);
    AutoPlay::isAutoPlayRx().Set(true);
    // Both soldiers get 4 seconds. The first is despawned after 3, so a timer left over from it
    // would end the second after 1 second; the second must instead be alive at 3 seconds and gone
    // at 4.5.
    AutoPlay::timeEnemyAliveRx->Set(4000);
    const EnemySpawn soldier{.objCfg = ConfigManager::GetConfig<EnemyConfig>().GetObj(ObjectIndex::soldier_01),
                             .inputHp = 10};

    EnemyObject& first = EnemyManager::instance->SpawnEnemy(soldier);
    game.Wait(3);
    first.DespawnEmeny(1);
    EnemyObject& second = EnemyManager::instance->SpawnEnemy(soldier);
    // The rest proves something only if the pool hands out the same object again.
    ASSERT_EQ(&first, &second);
    game.Wait(3);
    EXPECT_TRUE(second.IsLive());
    game.Wait(1.5);
    EXPECT_FALSE(second.IsLive());
}

}  // namespace
}  // namespace redoubt
