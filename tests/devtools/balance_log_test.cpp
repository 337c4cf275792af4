/*
 * Tests the log of played waves and the reloading of the wave table, both reached from the balance
 * tab of the cheats. The log tests follow plays from AddData or a real battle into the CSV file,
 * and from the file back into memory after a restart. The fixture below starts a game whose
 * content folder is a temporary one, so that a test decides which source table a reload finds.
 */
#include "devtools/balance/balance_log.h"

#include "config/tables/enemy_spawn_config.h"
#include "devtools/dev_game.h"
#include "devtools/log_controller.h"
#include "engine/core/text_tools.h"
#include "framework/utils/files.h"
#include "player/controllers/currency_controller.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto logFile = "LogDatas/LogBlanceMode.csv";

std::vector<std::string> FileLines() {
    return SplitLines(StaticUtils::ReadTextFile(logFile));
}

TEST(BalanceLogFile, GivesItsPlaysWithoutTheEmptyOnes) {
    // After stage and wave the cells come in pairs, one pair to a play. "-3,0" reads as 3 points
    // lost and no ad, the blank pair is dropped, and "Fail,2" becomes a failed play with 2 ads.
    EXPECT_THAT(BalanceLog::ReadData("Stage,Wave,a,b,c,d,e,f\r\n5,1,-3,0, ,,Fail,2\r\n5,2,0,1,,,,\r\n"),
                ElementsAre(LogDataGamePlay{5, 1, {{3, 0, false}, {0, 2, true}}, true},
                            LogDataGamePlay{5, 2, {{0, 1, false}}, true}));
}

TEST(BalanceLogFile, ThatIsMalformedIsSetAsideAndTheGameStarts) {
    GameDriver game({}, withDevTools);
    // The first text ends in a row shorter than its header, the second has a word where a number
    // belongs.
    for (const char* text : {"Stage,Wave,a,b\n1,1,0,0\n1,2", "Stage,Wave\n1,two"}) {
        StaticUtils::WriteTextFile(logFile, text);
        game.Restart();
        SettleInMenu(game);
        EXPECT_TRUE(BalanceLog::logDataGamePlays->empty());
        // The content is kept word for word under the new name, so the data can still be recovered
        // by hand.
        EXPECT_EQ(StaticUtils::ReadTextFile(logFile + std::string(".malformed")), text);
    }
    OpenCheats(game, "btnCheatBalance");
    EXPECT_FALSE(game.IsShown("btnSaveData"));
    game.Tap("btnShareGGSheet");
    game.Expect("Data is null");
}

TEST(BalanceLogFile, TakesPlaysOnlyWhileABattleRuns) {
    GameDriver game({}, withDevTools);
    SettleInMenu(game);
    BalanceLog& log = LogController::instance->log;
    const LogDataGamePlay record{3, 2, {{4, 0, false}}};
    // In the menu no battle runs, so the record has to be ignored.
    log.AddData(std::vector{record});
    EXPECT_TRUE(BalanceLog::logDataGamePlays->empty());

    EnterBattle(game, GameModeType::normal, 1);
    log.AddData(record);
    log.AddData(record);
    // Two plays of the same stage and wave are joined in one record, not listed as two.
    EXPECT_THAT(*BalanceLog::logDataGamePlays, ElementsAre(LogDataGamePlay{3, 2, {{4, 0, false}, {4, 0, false}}}));
}

TEST(BalanceLogFile, IsFedByFinishedBattlesAndCanBeShared) {
    BattleGame game(GameModeType::normal, 1, {}, withDevTools);
    GamePlayManager& battle = game.Battle();
    // Two waves keep the battle short; the table is cut before StartStage.
    RowsOf<EnemySpawnConfig>()[0].waveObjects.resize(2);
    battle.StartStage();
    CurrencyController::SetCurrencyGold(100'000);

    battle.BeAttackMainBase();
    battle.AddAmountAd(1);
    game.ClearWave();
    while (battle.hpMainBase.Get() > 0) battle.BeAttackMainBase();
    battle.EndStage();
    // Wave 1 took one hit and one ad, hence "-1,1". In wave 2 the base fell, which is written as
    // Fail in place of the points lost.
    EXPECT_THAT(FileLines(), ElementsAre("Stage,Wave,Hp_Deducted_1,Amount_Ad_1", "1,1,-1,1", "1,2,Fail,0"));

    game.Tap("btnResurrected");
    game.Wait(1.5);
    game.ClearWave();
    game.Until("PopupVictory");
    // The second play of wave 2 adds a pair of columns to the header, and wave 1 is padded with
    // empty cells to the same width.
    EXPECT_THAT(FileLines(), ElementsAre("Stage,Wave,Hp_Deducted_1,Amount_Ad_1,Hp_Deducted_2,Amount_Ad_2", "1,1,-1,1,,",
                                         "1,2,Fail,0,0,0"));

    // A later run writes lines of its own, and a wave that is left is no play.
    game.Restart();
    EnterBattle(game, GameModeType::normal, 1);
    // The play from before the restart is counted, so this is read back from the file.
    EXPECT_EQ(BalanceLog::GetTime(1, 1), 1);
    game.ClearWave();
    game.Battle().EndStage();
    EXPECT_EQ(BalanceLog::GetTime(1, 1), 2);
    EXPECT_THAT(FileLines(), ElementsAre(testing::_, "1,1,-1,1,,", "1,2,Fail,0,0,0", "1,1,0,0,,"));

    OpenCheats(game, "btnCheatBalance");
    game.Tap("btnShareDataGameplay");
    game.Expect(StaticUtils::GetAbsolutePath(logFile));
}

class WaveTableReload : public testing::Test {
protected:
    WaveTableReload() {
        OpenCheats(game, "btnCheatBalance");
        // The button is not shown by default, so it is switched on before it is tapped.
        game.Get("PopupCheatToolGamePlay").Find("btnLoadConfigEnemySpawn")->SetActive(true);
    }

    void CopyShippedSource() const {
        // Two steps up from the layout file lies the folder that also holds tables.
        const auto shipped = ShippedLayoutFile().parent_path().parent_path() / "tables/EnemySpawnConfig.csv";
        StaticUtils::CopyFile(shipped, sources.Path() / "tables", true);
    }

    void Reload(std::string_view toast) {
        game.Tap("btnLoadConfigEnemySpawn");
        game.Expect(toast);
        // Lets the toast go, so that a later check does not find the old text.
        game.Wait(3);
    }

    // Declared before game, whose content folder it is: it is created first and destroyed last.
    const TemporaryFolder sources;
    BattleGame game{GameModeType::normal, 1, {}, {.developer = true, .contentFolder = sources.Path()}};
    const std::shared_ptr<std::vector<std::string>> log = RecordLog();
};

TEST_F(WaveTableReload, ReadsTheSourceAndTellsWhatChanged) {
    // The content folder is still empty here.
    Reload("Load file failed");

    CopyShippedSource();
    Reload("Load file is success. Data not changed");

    auto& wave = RowsOf<EnemySpawnConfig>()[0].waveObjects[0];
    // The table in memory is altered while the source keeps the old number, so the reload reports
    // a change from 999 back to units.
    const int units = std::exchange(wave.enemySpawnObjects[0].unit_num, 999);
    game.Battle().totalEnemyOnWave.Set(999);
    Reload("Load file is success. You can check changed at Log");
    EXPECT_THAT(*log, testing::Contains(fmt::format(
                          "[BALANCE] stage: 1 - wave: 1 - group: 1 => unit_num has been channged 999 >= {}", units)));
    // The running wave's total is corrected as well. The row is fetched anew, as wave was bound
    // before the reload.
    EXPECT_EQ(game.Battle().totalEnemyOnWave.Get(), RowsOf<EnemySpawnConfig>()[0].waveObjects[0].GetAmountEnemy());

    // A wave that the source lacks stops the comparison, and no toast tells of success.
    auto& waves = RowsOf<EnemySpawnConfig>()[0].waveObjects;
    waves.push_back(waves.back());
    waves.back().wave = 99;
    game.Tap("btnLoadConfigEnemySpawn");
    game.Wait(1);
    EXPECT_THAT(*log, testing::Contains(HasSubstr("stage 1 has no wave 99 in the reloaded table")));
    EXPECT_FALSE(game.ShowsText("Load file is success"));
    game.Wait(3);

    // Index 1 is stage 2, the stage that the log has to name.
    ConfigManager::GetMapLayoutConfig(GameModeType::normal).lItems[1].data = TileGrid(4, 4, 100);
    Reload("But have error data");
    EXPECT_THAT(*log, testing::Contains(HasSubstr("error at stage 2")));
}

TEST_F(WaveTableReload, LeavesTheRunningWaveWhenTheSourceLacksIt) {
    CopyShippedSource();
    auto& waves = RowsOf<EnemySpawnConfig>()[0].waveObjects;
    waves.push_back(waves.back());
    waves.back().wave = 99;
    GamePlayManager& battle = game.Battle();
    // The wave is added to the table first, then the battle takes up the configuration, and only
    // then can it be sent to wave 99.
    battle.ResetEnemyCfg();
    battle.SetWave(99);
    game.Until([&] { return battle.isDoneSetWave; }, "the wave to begin");
    const int enemies = battle.totalEnemyOnWave.Get();

    game.Tap("btnLoadConfigEnemySpawn");
    game.Wait(1);
    EXPECT_THAT(*log, testing::Contains(HasSubstr("stage 1 has no wave 99 in the reloaded table")));
    EXPECT_EQ(battle.GetWaveCurrent(), 99);
    EXPECT_EQ(battle.totalEnemyOnWave.Get(), enemies);
    // Without this the comparison above could hold as 0 against 0.
    EXPECT_GT(enemies, 0);
    game.Tap("PopupCheatToolGamePlay/btnClose");
    game.Tap("btnResume");
    // The wave left untouched by the reload must still be playable to victory.
    game.ClearWave();
    game.Until("PopupVictory");
}

}  // namespace
}  // namespace redoubt
