/*
 * Tracks stages, stars, victory counts and best waves in the stage model. Stages count from 1 and
 * lie in a list without gaps, stage n at position n - 1, so the list's length is the highest stage
 * reached; the questions about unlocked and cleared stages build on that length and on the stars.
 * Stars and best waves only rise, except through the resets.
 */
#include "player/controllers/stage_controller.h"

#include "config/config_manager.h"
#include "config/tables/stage_config.h"
#include "engine/core/log.h"
#include "player/controllers/required.h"
#include "player/models/records.h"
#include "player/models/stage_model.h"

namespace redoubt {

namespace {

constexpr int maxStars = 3;

StageModel& Model() {
    return GetPlayerModel<StageModel>();
}

int StagesReached() {
    return Model().lStage.Count();
}

/// The stage's victory counts, of which the caller is about to use that for `stars`.
std::vector<TimeVictoryWithStar>& Victories(int stage, int stars) {
    // The count for a number of stars lies at position `stars - 1`, so 0 would point before the
    // start of the vector.
    if (stars < 1) throw std::out_of_range("a victory has at least one star");
    return Required(StageController::GetStage(stage), "stage record", stage).timeVictoryWithStar;
}

}  // namespace

// Only the upper bound is checked, so the caller passes a stage of 1 or more.
StageItem* StageController::GetStage(int stage) {
    return stage > StagesReached() ? nullptr : Model().lStage[stage - 1].get();
}

// Can only append, so the new record is for the stage after the highest one reached. The list
// shares ownership of it, which keeps the returned reference valid after the local pointer is
// gone.
StageItem& StageController::AddStage() {
    const auto record = std::make_shared<StageItem>();
    Model().lStage.Add(record);
    Model().Save();
    return *record;
}

// Goes up from 1 because records can only be appended in order. With one record, unlocking stage 3
// adds stages 2 and 3; `withStars` also gives stages 1 and 2 three stars, but none to stage 3
// itself.
void StageController::UnlockStage(int stage, bool withStars) {
    for (int n = 1; n <= stage; ++n) {
        if (!GetStage(n)) {
            *isOpenClearNewStage = true;
            AddStage();
        }
        if (n > 1 && withStars) SetAmountStar(n - 1, maxStars);
    }
}

bool StageController::IsClearStage(int stage) {
    // A stage below the highest reached counts as cleared even without stars; the highest needs at
    // least one. The test for `stage > 0` keeps `GetStage` from indexing before the list.
    return stage < StagesReached() || (stage > 0 && GetAmountStar(stage) > 0);
}

bool StageController::IsLockStage(int stage) {
    return stage <= StagesReached();
}

bool StageController::IsUnlockLastStage(int stage) {
    return stage == StagesReached();
}

bool StageController::IsUnlockStage(int stage, GameModeType mode) {
    return GetStageMaxUnock(mode) >= stage;
}

int StageController::GetStageMaxUnock(GameModeType mode) {
    if (StagesReached() == 0) {
        Log::Info("Stage model has not loaded data yet");
        return 1;
    }
    // A mode may have fewer stages than the player has reached: 40 reached with 30 in the mode
    // gives 30.
    return std::min(ConfigManager::GetConfig<StageConfig>().GetMaxStage(mode), StagesReached());
}

int StageController::GetStageMaxClear() {
    return GetStageMaxClear(Model());
}

// Searches down from the highest record for the first stage with stars. Stage 1 is the floor, and
// is the answer even when no stage has any.
int StageController::GetStageMaxClear(const StageModel& model) {
    for (int stage = model.lStage.Count(); stage > 1; --stage) {
        if (model.lStage[stage - 1]->amountStar.Get() > 0) return stage;
    }
    return 1;
}

int StageController::GetAmountStar(int stage) {
    const StageItem* record = GetStage(stage);
    return record ? record->amountStar.Get() : 0;
}

void StageController::SetAmountStar(int stage, int stars) {
    StageItem* record = GetStage(stage);
    Observable<int>& best = (record ? *record : AddStage()).amountStar;
    best.Set(std::max(best.Get(), stars));
    Model().Save();
}

bool StageController::IsFirstVictory(int stage) {
    for (int stars = 1; stars <= maxStars; ++stars) {
        if (!IsFirstVictoryWithStar(stage, stars)) return false;
    }
    return true;
}

bool StageController::IsFirstVictoryWithStar(int stage, int stars) {
    return GetTimeVictoryWithStar(stage, stars) == 0;
}

int StageController::GetTimeVictoryWithStar(int stage, int stars) {
    const auto& victories = Victories(stage, stars);
    // The vector is only as long as the highest number of stars won so far, so a missing entry
    // means no such victory.
    return std::ssize(victories) < stars ? 0 : victories[stars - 1].timePlay;
}

void StageController::SetTimeVictoryWithStar(int stage, int stars) {
    auto& victories = Victories(stage, stars);
    // With one entry, a three-star victory grows the vector to three and raises only the third
    // count.
    if (std::ssize(victories) < stars) victories.resize(stars);
    victories[stars - 1].timePlay = WrappingAdd(victories[stars - 1].timePlay, 1);
    Model().Save();
}

RecordHighestWaveInfinite& StageController::GetWaveHighInfinite(LeaderboardType board, int round) {
    auto& record =
        FindOrAddRecord(Model().recordHighestWaveInfinites, &RecordHighestWaveInfinite::leaderboardType, board);
    const bool isRoundKnown = round >= 0;
    // A negative round means that the round isn't known and leaves the record alone. A known round
    // that differs clears it first, so a best wave isn't measured against another round's. Even
    // the question in `IsWaveHigh` can thus clear a record.
    if (isRoundKnown && record.roundLeaderboard != round) ResetDataWaveHighInfinite(record, round);
    return record;
}

void StageController::ResetDataWaveHighInfinite(RecordHighestWaveInfinite& record, int round) {
    record.waveHigh = 0;
    record.recordAbilities.clear();
    record.roundLeaderboard = round;
}

bool StageController::IsWaveHigh(LeaderboardType board, int wave, int round) {
    return GetWaveHighInfinite(board, round).waveHigh < wave;
}

void StageController::RecordWaveHighInfinite(LeaderboardType board, int wave, std::span<const RecordAbility> abilities,
                                             int round) {
    RecordHighestWaveInfinite& record = GetWaveHighInfinite(board, round);
    // An equal wave isn't a new best, so the abilities stored with the first one stay.
    if (record.waveHigh >= wave) return;
    record.waveHigh = wave;
    record.recordAbilities = std::vector(abilities.begin(), abilities.end());
    Model().Save();
}

Observable<int>& StageController::GetWaveRandomComplete() {
    return Model().waveRandomModeComplete;
}

void StageController::SetWaveRandomMode(int wave) {
    Observable<int>& best = GetWaveRandomComplete();
    best.Set(std::max(best.Get(), wave));
    Model().Save();
}

// `SetWaveRandomMode` can't lower the value, so going back to 0 needs its own method.
void StageController::ResetWaveRandomMode() {
    GetWaveRandomComplete().Set(0);
    Model().Save();
}

StageRandomItem* StageController::GetStageRandomItem(int stage) {
    return FindRecord(Model().lStageRandom, &StageRandomItem::stage, stage);
}

bool StageController::IsCanLogWaveClearFirst(int stage, int wave) {
    const StageRandomItem* record = GetStageRandomItem(stage);
    return !record || !Contains(record->lStageLogged, wave);
}

// Adds the wave without looking for a duplicate; `IsCanLogWaveClearFirst` is the check to make
// before it.
void StageController::AddWaveClearFirstLogged(int stage, int wave) {
    FindOrAddRecord(Model().lStageRandom, &StageRandomItem::stage, stage).lStageLogged.push_back(wave);
    Model().Save();
}

}  // namespace redoubt
