#pragma once

#include "battle/modes/game_play_manager.h"
#include "config/tables/enemy_spawn_config.h"

namespace redoubt {

/// The campaign: a stage's waves are played once, and the base's remaining life grades the victory.
class GamePlayNormalManager final : public GamePlayManager {
public:
    GamePlayNormalManager() : GamePlayManager(GameModeType::normal) {}

    /// Records and pays the win, and opens its dialog. The battle stays frozen behind it.
    void Victory();
    int GetStarAchieved() const;

    int GetWaveCurrent() const override { return waveCurrent.Get(); }
    double GetSpeedEnemy(const EnemyConfigItem& enemy) const override;
    void LogDataFirebase(ResultPlayContentType result) override;
    std::string GetReasonLogFirebase() const override { return "Stage"; }
    std::string GetReasonRessurectedMoneyUseLogFirebase() const override { return "StageBuyRelay"; }

private:
    void SetEnemyCfg() override;
    void SetMaxWave() override { maxWave = enemyCfg.GetMaxWave(); }
    void SetInitWave() override;
    void SpawnEnemy() override;
    void EndAllWave() override { Victory(); }
    void DisplayWave() override;
    void Defeat() override;
    std::string SpawnLogHead(ObjectIndex unit) const override;

    const EnemySpawnConfigItem::WaveObject& CurrentWave() const;
    void PayGold(std::int64_t gold) const;
    void PayItem(AbilityIndex ability, int count) const;

    /// A copy, since the developers' tools reload the tables in mid-battle.
    EnemySpawnConfigItem enemyCfg;
};

}  // namespace redoubt
