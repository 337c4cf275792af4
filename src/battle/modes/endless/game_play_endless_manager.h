#pragma once

#include "battle/modes/endless/endless_waves.h"
#include "battle/modes/game_play_manager.h"

namespace redoubt {

/// What the infinite and the random mode share: waves without end, and a score of waves cleared that is recorded and
/// posted whenever the run ends, restarts or goes to the background.
class GamePlayEndlessManager : public GamePlayManager {
public:
    void StartStage() override;
    /// Restarts also when the score cannot be posted.
    Task<> RestartStage() override;
    void EndStage() override;
    void NextWave(int nextWave) override;

    int GetWaveCurrent() const override { return waves.displayedWave.Get(); }
    int WavesCleared() const { return GetWaveCurrent() - 1; }
    double GetSpeedEnemy(const EnemyConfigItem& enemy) const override { return waves.GetSpeedEnemy(enemy); }

    void SetWaveModeFromCheat(int wave) override;
    void SetAmountEnemyFromCheat(std::map<int, CountByUnit> snapshots, CountByUnit counts, int amountLoop) override;

    EndlessWaves waves;
    LeaderboardType leaderboardType{};
    /// As the server gave it; -1 until then.
    int roundLeaderboard = -1;

protected:
    using GamePlayManager::GamePlayManager;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void StatResurrect() override;
    virtual void NextLoopWave() { waves.NextLoopWave(); }

    /// Keeps the waves cleared so far in the player's data, if they are a best.
    virtual void RecordRun() = 0;
    /// The run is over, by defeat, leaving or a restart: as `RecordRun`, and whatever else the mode gives for it.
    virtual void RecordRunEnd() { RecordRun(); }

    void LogPlayEnd(ResultPlayContentType result, int bestWave, bool isReplay) const;

private:
    void SetEnemyCfg() override;
    void SetMaxWave() override { maxWave = waves.LastConfigWave(); }
    void SetInitWave() override;
    void SpawnEnemy() override;
    void EndAllWave() override;
    void DisplayWave() override;

    void SetupRanking();
    Task<> SetRoundRanking();
    /// The post goes on when the battle ends. A score that the server refuses is kept for later; one that cannot reach
    /// the server ends the post with that error.
    Task<> SetMyLeaderboard() const;
};

}  // namespace redoubt
