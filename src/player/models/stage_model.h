#pragma once

#include "config/enums/abilities.h"
#include "config/enums/modes.h"
#include "engine/core/observable_list.h"
#include "player/models/base_player_model.h"

#include <deque>
#include <memory>
#include <vector>

namespace redoubt {

struct TimeVictoryWithStar {
    int timePlay = 0;  ///< A number of victories.

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(TimeVictoryWithStar, (), (timePlay))

/// A stage that the player has reached.
struct StageItem {
    Observable<int> amountStar;                            ///< The best result, 0 to 3.
    std::vector<TimeVictoryWithStar> timeVictoryWithStar;  ///< Entry k - 1 counts the victories with k stars.

    int ModelVersion() const { return 2; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(StageItem, (), (amountStar, timeVictoryWithStar))

struct RecordAbility {
    AbilityIndex abilityType{};
    int countUsed = 0;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(RecordAbility, (), (abilityType, countUsed))

/// The best infinite-mode run on one board in one round.
struct RecordHighestWaveInfinite {
    LeaderboardType leaderboardType{};
    int waveHigh = 0;
    std::vector<RecordAbility> recordAbilities;
    int roundLeaderboard = 0;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(RecordHighestWaveInfinite, (), (leaderboardType, waveHigh, recordAbilities, roundLeaderboard))

/// The waves of a random-mode map whose first clear has been reported.
struct StageRandomItem {
    int stage = 0;
    std::vector<int> lStageLogged;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(StageRandomItem, (), (stage, lStageLogged))

/// The player's results in the three modes.
class StageModel final : public BasePlayerModel {
public:
    static constexpr std::string_view className = "StageModel";

    ObservableList<std::shared_ptr<StageItem>> lStage;  ///< Stage n is at n - 1.
    std::deque<RecordHighestWaveInfinite> recordHighestWaveInfinites;
    Observable<int> waveRandomModeComplete;  ///< This week's best.
    std::deque<StageRandomItem> lStageRandom;

    int ModelVersion() const override { return 4; }
    void ReadOrWrite(IFileStream& stream, int version) override;
    void OnModelInitializing() override;
};
BOOST_DESCRIBE_STRUCT(StageModel, (), (lStage, recordHighestWaveInfinites, waveRandomModeComplete, lStageRandom))

}  // namespace redoubt
