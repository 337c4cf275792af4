#pragma once

#include "config/enums/modes.h"
#include "engine/core/global.h"
#include "engine/core/observable.h"

#include <span>

namespace redoubt {

class StageModel;
struct RecordAbility;
struct RecordHighestWaveInfinite;
struct StageItem;
struct StageRandomItem;

/// The player's progress in the three modes. Stages count from 1, and a stage has a record once it is reached.
class StageController {
public:
    /// Set whenever a new stage is reached; the menu then runs the unlock notices, which clear it.
    static inline Global<bool> isOpenClearNewStage;

    /// Null for a stage not yet reached.
    static StageItem* GetStage(int stage);
    static StageItem& AddStage();
    /// Reaches every stage up to `stage`; `withStars` gives all before it three stars.
    static void UnlockStage(int stage, bool withStars = false);

    static bool IsClearStage(int stage);
    /// True when the stage is *reached*.
    static bool IsLockStage(int stage);
    static bool IsUnlockLastStage(int stage);
    static bool IsUnlockStage(int stage, GameModeType mode);
    static int GetStageMaxUnock(GameModeType mode);
    /// The highest stage with a star; 1 also when nothing is cleared.
    static int GetStageMaxClear();
    static int GetStageMaxClear(const StageModel& model);

    static int GetAmountStar(int stage);
    /// Keeps the better of the old and the new result.
    static void SetAmountStar(int stage, int stars);

    // Victories are counted per number of stars. These throw for a stage not yet reached.
    static bool IsFirstVictory(int stage);
    static bool IsFirstVictoryWithStar(int stage, int stars);
    static int GetTimeVictoryWithStar(int stage, int stars);
    static void SetTimeVictoryWithStar(int stage, int stars);

    /// The best infinite-mode run on a board; it starts from nothing in each new round.
    /// A round of -1, which is what a battle has while the server is silent, is no new one.
    static RecordHighestWaveInfinite& GetWaveHighInfinite(LeaderboardType board, int round);
    static void ResetDataWaveHighInfinite(RecordHighestWaveInfinite& record, int round);
    static bool IsWaveHigh(LeaderboardType board, int wave, int round);
    static void RecordWaveHighInfinite(LeaderboardType board, int wave, std::span<const RecordAbility> abilities,
                                       int round);

    /// The week's best random-mode wave.
    static Observable<int>& GetWaveRandomComplete();
    static void SetWaveRandomMode(int wave);
    static void ResetWaveRandomMode();
    static StageRandomItem* GetStageRandomItem(int stage);
    static bool IsCanLogWaveClearFirst(int stage, int wave);
    static void AddWaveClearFirstLogged(int stage, int wave);
};

}  // namespace redoubt
