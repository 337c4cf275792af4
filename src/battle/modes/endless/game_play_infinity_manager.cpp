/*
 * Adds to the endless battle a record of the abilities used per wave, its own defeat popup and the
 * log texts of the mode. Ability uses gather in a list for the current wave, move to a second list
 * when the next wave starts, and are saved from there with the best run.
 */
#include "battle/modes/endless/game_play_infinity_manager.h"

#include "battle/dialogs/popup_defeat.h"
#include "engine/core/enum_names.h"
#include "framework/popup/popup_manager.h"
#include "online/analytics/analytics_events.h"
#include "player/controllers/stage_controller.h"
#include "player/models/records.h"
#include "player/models/statistic_model.h"

namespace redoubt {

void GamePlayInfinityManager::StartWave() {
    // Once a wave starts, the earlier list belongs to the last cleared wave, and the current one
    // starts empty.
    recordAbilitiesPrevWave = std::exchange(recordAbilitiesCurrentWave, {});
    GamePlayEndlessManager::StartWave();
}

Task<> GamePlayInfinityManager::RestartStage() {
    // Logged before the base class records the run and resets the waves, so the event still
    // carries this run's wave.
    LogDataFirebase(ResultPlayContentType::Restart);
    return GamePlayEndlessManager::RestartStage();
}

void GamePlayInfinityManager::EndStage() {
    LogDataFirebase(ResultPlayContentType::Lose);
    GamePlayEndlessManager::EndStage();
}

void GamePlayInfinityManager::Defeat() {
    GamePlayEndlessManager::Defeat();
    PopupManager::OpenPopup<PopupDefeatInfinite>().SetData(WavesCleared());
}

void GamePlayInfinityManager::RecordWaveHighAbilityUsed(AbilityIndex abilityType, int count) {
    // Uses of one ability add up in a single entry: 2 and then 1 leave a count of 3.
    FindOrAddRecord(recordAbilitiesCurrentWave, &RecordAbility::abilityType, abilityType).countUsed += count;
}

void GamePlayInfinityManager::RecordWaveHighInfiniteModel() {
    // A run without a cleared wave leaves no record, but both lists are emptied all the same.
    if (WavesCleared() > 0)
        StageController::RecordWaveHighInfinite(leaderboardType, WavesCleared(), recordAbilitiesPrevWave,
                                                roundLeaderboard);
    recordAbilitiesPrevWave.clear();
    recordAbilitiesCurrentWave.clear();
}

void GamePlayInfinityManager::LogDataFirebase(ResultPlayContentType result) {
    auto& statistics = GetPlayerModel<StatisticModel>();
    const int bestWave = StageController::GetWaveHighInfinite(leaderboardType, roundLeaderboard).waveHigh;
    // The played flag is read before the next line sets it; the other way round, even a first run
    // would count as a replay.
    LogPlayEnd(result, bestWave, statistics.IsInfiniteModePlayed(leaderboardType));
    statistics.AddInfiniteModePlayed(leaderboardType);
}

int GamePlayInfinityManager::MapNumber() const {
    // The board's value counts from 0, so value 2 gives map 3; boards past infinity_mode_ranking_7
    // fall back to 1.
    return leaderboardType <= LeaderboardType::infinity_mode_ranking_7 ? static_cast<int>(leaderboardType) + 1 : 1;
}

std::string GamePlayInfinityManager::GetReasonLogFirebase() const {
    return fmt::format("Infinity{}", MapNumber());
}

std::string GamePlayInfinityManager::GetReasonRessurectedMoneyUseLogFirebase() const {
    return fmt::format("BuyRelay{}", MapNumber());
}

std::string GamePlayInfinityManager::SpawnLogHead(ObjectIndex unit) const {
    return fmt::format("stage: {} - leadearboardType: {} - waveCfg: {} - waveUI: {} - cycle: {} - unit: {} ({}) - ",
                       *stage, EnumName(leaderboardType), waveCurrent.Get(), GetWaveCurrent(), waves.amountLoopWave,
                       EnumName(unit), waves.Appearances(unit));
}

}  // namespace redoubt
