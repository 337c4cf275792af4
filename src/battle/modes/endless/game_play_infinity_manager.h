#pragma once

#include <vector>

#include "battle/modes/endless/game_play_endless_manager.h"
#include "player/models/stage_model.h"

namespace redoubt {

/// The infinite mode: one of the week's maps, held for as long as possible. A best run is kept together with the
/// abilities used in its last cleared wave.
class GamePlayInfinityManager final : public GamePlayEndlessManager {
public:
    GamePlayInfinityManager() : GamePlayEndlessManager(GameModeType::infinite) {}

    Task<> RestartStage() override;
    void EndStage() override;
    void RecordWaveHighAbilityUsed(AbilityIndex abilityType, int count) override;

    void LogDataFirebase(ResultPlayContentType result) override;
    std::string GetReasonLogFirebase() const override;
    std::string GetReasonRessurectedMoneyUseLogFirebase() const override;

    Observable<int>& waveCurrentInfinite = waves.displayedWave;

private:
    void StartWave() override;
    void Defeat() override;
    void RecordRun() override { RecordWaveHighInfiniteModel(); }
    std::string SpawnLogHead(ObjectIndex unit) const override;

    void RecordWaveHighInfiniteModel();
    /// The map's place in the week, from 1.
    int MapNumber() const;

    std::vector<RecordAbility> recordAbilitiesCurrentWave;
    std::vector<RecordAbility> recordAbilitiesPrevWave;
};

}  // namespace redoubt
