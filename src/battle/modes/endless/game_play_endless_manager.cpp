/*
 * Runs a battle whose waves do not end, handing the sizes and strengths to EndlessWaves and
 * keeping the score in step with it. The config wave lives in the base class and the displayed
 * wave in EndlessWaves; the two move together in NextWave and part in EndAllWave, where the config
 * wave jumps back. Whatever ends or suspends a run first records it locally, then uploads and
 * posts it. Those server calls are not waited for, except the post on a restart.
 */
#include "battle/modes/endless/game_play_endless_manager.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/hud/ui_gameplay_view.h"
#include "config/config_manager.h"
#include "config/developer_switches.h"
#include "config/tables/row_tools.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "online/analytics/firebase_controller.h"
#include "player/controllers/leaderboard_controller.h"

namespace redoubt {
namespace {

// The two modes keep their rules and orders in different table types that are read alike. The
// rules are looked up by leaderboard, the waves and start values by map.
template <class GeneralTable, class OrderTable>
void LoadTables(EndlessWaves& waves, GameModeType mode, LeaderboardType board, int map) {
    waves.SetTables(
        Required(ConfigManager::GetConfig<GeneralTable>().GetConfig(board), "{} has no rules of growth",
                 EnumName(board)),
        Required(ConfigManager::GetConfig<OrderTable>().GetStage(map), "endless map {} has no waves", map),
        Required(EndlessSpawnInitConfig::Of(mode).GetStage(map), "endless map {} has no start values", map));
}

}  // namespace

void GamePlayEndlessManager::Start() {
    // The board has to be known first: SetRoundRanking asks the server about it, and SetEnemyCfg
    // chooses the rules of growth by it.
    SetupRanking();
    GamePlayManager::Start();
    SetRoundRanking().Forget();
}

void GamePlayEndlessManager::SetupRanking() {
    // Auto-play also visits the maps of other weeks.
    const bool anyWeek = gameModeType == GameModeType::infinite && AutoPlay::isAutoPlay();
    leaderboardType = anyWeek ? LeaderboardController::GetLeaderboardTypeWithValidate(gameModeType, *stage)
                              : LeaderboardController::GetLeaderboardType(gameModeType, *stage);
}

Task<> GamePlayEndlessManager::SetRoundRanking() {
    try {
        const auto info = co_await LeaderboardController::GetLeaderboardInfo(leaderboardType);
        // Without an answer, or after an error, the round stays -1 and the battle goes on.
        if (info) roundLeaderboard = info->round;
        co_await LeaderboardController::SetLocalToServer();
    } catch (const std::exception& error) {
        Log::Warning("The leaderboard could not be reached: {}", error.what());
    }
}

void GamePlayEndlessManager::StartStage() {
    waves.Reset();
    combatCoinEarn = 0;
    GamePlayManager::StartStage();
}

Task<> GamePlayEndlessManager::RestartStage() {
    // The run must be recorded before StartStage, which sets the displayed wave back to 1 and so
    // the waves cleared to 0.
    SaveAndPlayOn([this] { RecordRunEnd(); });
    UploadProgress().Forget();
    try {
        co_await SetMyLeaderboard();
    } catch (const std::exception& error) {
        // The player asked for a new run, and an unreachable server is no reason to refuse it.
        Log::Warning("The score of the run could not be posted: {}", error.what());
    }
    StartStage();
}

void GamePlayEndlessManager::EndStage() {
    SaveAndPlayOn([this] { RecordRunEnd(); });
    SetMyLeaderboard().Forget();
    ReopenMenuOnThisMode();
    GamePlayManager::EndStage();
    UploadProgress().Forget();
}

void GamePlayEndlessManager::OnApplicationPause(bool paused) {
    GamePlayManager::OnApplicationPause(paused);
    // Coming back to the foreground needs nothing more. On leaving it, RecordRun is used and not
    // RecordRunEnd, since the run may still go on.
    if (!paused) return;
    SaveAndPlayOn([this] { RecordRun(); });
    UploadProgress().Forget();
    SetMyLeaderboard().Forget();
}

Task<> GamePlayEndlessManager::SetMyLeaderboard() const {
    // On displayed wave 1 nothing has been cleared yet, so there is no score to post.
    if (WavesCleared() < 1) co_return;
    co_await LeaderboardController::SetMyLeaderboard(leaderboardType, WavesCleared(), Wrap32(combatCoinEarn),
                                                     roundLeaderboard);
}

void GamePlayEndlessManager::LogPlayEnd(ResultPlayContentType result, int bestWave, bool isReplay) const {
    PlayEndEvent event = DescribePlayEnd(result);
    event.bestStageCategory = bestWave;
    event.isReplay = isReplay;
    // This is the wave reached, one more than the waves cleared that go to the leaderboard.
    event.achieveScore = GetWaveCurrent();
    event.leaderboardType = leaderboardType;
    FirebaseController::instance->LogEventPlayEnd(event);
}

void GamePlayEndlessManager::SetEnemyCfg() {
    const auto load = gameModeType == GameModeType::random
                          ? LoadTables<RandomModeGeneralConfig, RandomModeEnemySpawnOrderConfig>
                          : LoadTables<InfiniteModeGeneralConfig, InfiniteModeEmenySpawnOrderConfig>;
    load(waves, gameModeType, leaderboardType, *stage);
}

void GamePlayEndlessManager::SetInitWave() {
    // BeginWave may bring back saved counts, and the total on the next line is computed from them.
    waves.BeginWave();
    totalEnemyOnWave.Set(waves.GetAmountAllEnemy(waveCurrent.Get()));
}

void GamePlayEndlessManager::SpawnEnemy() {
    int indexGroup = 0;
    for (const auto& row : waves.GroupsOf(waveCurrent.Get())) {
        const EnemyConfigItem& enemy = EnemyRow(row.unit_type);
        SpawnGroup({
            .unit_type = row.unit_type,
            .spawn_time_first_enemy = row.spawn_time_first_enemy,
            .spawn_line = row.spawn_line,
            .spawn_enemy_delay_time = waves.GetSpawnEnemyDelayTime(row),
            .unit_num = waves.GetUnitNum(row),
            .indexGroup = indexGroup++,
            .inputHp = waves.GetValHp(enemy),
            .moveSpeed = waves.GetSpeedEnemy(enemy),
            .amountStar = waves.GetAmountStar(),
        });
    }
    // Counting waits until all groups are sized. Any earlier, the later groups would grow already
    // in this wave and no longer add up to the total from SetInitWave.
    waves.CountAppearances(waveCurrent.Get(), 1);
}

void GamePlayEndlessManager::StatResurrect() {
    // Takes back the count made by SpawnEnemy, so that the same wave spawned again has the same
    // sizes and delays.
    waves.CountAppearances(waveCurrent.Get(), -1);
}

void GamePlayEndlessManager::NextWave(int nextWave) {
    // The displayed wave moves first, so anything the base class does for the new wave already
    // sees its number.
    NextLoopWave();
    GamePlayManager::NextWave(nextWave);
}

void GamePlayEndlessManager::EndAllWave() {
    // The order matters, as SetMaxWave depends on the displayed wave. With 30 rows of which 21 to
    // 30 repeat, clearing the last makes the displayed wave 31, the config wave 21 and the maximum
    // 30.
    NextLoopWave();
    SetWave(waves.FirstRepeatedWave());
    SetMaxWave();
}

void GamePlayEndlessManager::DisplayWave() {
    Subscribe(waves.displayedWave,
              [](int wave) { UIGameplayView::instance->SetTextWave("combat_wave_banner", {wave}); });
}

void GamePlayEndlessManager::SetWaveModeFromCheat(int wave) {
    waves.displayedWave.Set(wave);
    // The last config wave depends on the displayed one. Loops and appearances are not adjusted
    // here; SetAmountEnemyFromCheat sets those.
    SetMaxWave();
}

void GamePlayEndlessManager::SetAmountEnemyFromCheat(std::map<int, CountByUnit> snapshots, CountByUnit counts,
                                                     int amountLoop) {
    // Replaces all the state that growth reads besides the displayed wave; the three values must
    // fit one another and that wave.
    waves.dictAmountSpawnSave = std::move(snapshots);
    waves.dictAmountSpawn = std::move(counts);
    waves.amountLoopWave = amountLoop;
}

}  // namespace redoubt
