/*
 * Holds the player's counters as public fields, beside lists of the stages, boards and missions
 * already dealt with. Callers raise a counter through AddProgress or on the field itself, and use
 * an Is method with its matching Add method to handle something once. The purchased gold total has
 * its own methods, which keep it within limits and split a spending by it.
 */
#pragma once

#include "config/enums/missions.h"
#include "config/enums/modes.h"
#include "engine/core/date_time.h"
#include "player/models/base_player_model.h"
#include "player/models/statistic_types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace redoubt {

/// Counters for analytics, and what analytics have already been told. The caller saves after a change.
class StatisticModel final : public BasePlayerModel {
public:
    static constexpr std::string_view className = "StatisticModel";

    Observable<int> playtimeSeconds;  ///< In battles.
    Observable<std::int64_t> goldUsed;
    Observable<int> itemPurchased;  ///< With gold.
    Observable<int> iapPurchased;
    Observable<int> adWatched;
    Observable<int> itemUsed;
    Observable<double> iapPaid;  ///< At Korean catalogue prices.
    Observable<double> iapPaidUSD;
    // Starts at 1, not 0. Saves older than version 4 do not contain it, so loading one into a new
    // model leaves the 1.
    Observable<int> loginDayCount{1};
    int amountVictoryNormalModel = 0;
    std::int64_t totalGoldVictoryNormalNormal = 0;
    DateTime installDate;
    std::string installVersion;
    std::vector<int> normalStagePlayeds;
    std::vector<LeaderboardType> infiniteModePlayeds;
    std::vector<MissionType> dailyMissionCompletedAndLoggeds;
    Observable<std::int64_t> goldPaidRx;  ///< All purchased gold ever received; spending does not lower it.
    // Part of the save from version 8 on; an older one leaves it false in a new model.
    bool isRandomModePlayed = false;

    // Reaches eight counters, one for each type. The login days, the victory totals and purchased
    // gold have no type and are changed elsewhere.
    void AddProgress(StatisticType type, int value);

    bool IsNormalModePlayed(int stage) const;
    void AddNormalModePlayed(int stage);
    bool IsInfiniteModePlayed(LeaderboardType board) const;
    void AddInfiniteModePlayed(LeaderboardType board);
    bool IsDailyMissionLogged(MissionType mission) const;
    void AddDailyMissionLogged(MissionType mission);

    // Only works out the split and leaves goldPaidRx as it is.
    GoldUse GetGoldUse(std::int64_t amount) const;
    /// Stops at the largest value.
    void AddGoldPaid(std::int64_t amount);
    /// Stops at 0.
    void SubtractGoldPaid(std::int64_t amount);

    // Has to rise with each group of fields added to ReadOrWrite, whose last group asks for
    // version 8.
    int ModelVersion() const override { return 8; }
    void ReadOrWrite(IFileStream& stream, int version) override;
};
// Boost.Describe knows only the members named here, so a new field must be added to this list as
// well as to ReadOrWrite. The order differs from that of the save, which follows the versions.
BOOST_DESCRIBE_STRUCT(StatisticModel, (),
                      (playtimeSeconds, goldUsed, itemPurchased, iapPurchased, adWatched, itemUsed, iapPaid, iapPaidUSD,
                       loginDayCount, amountVictoryNormalModel, totalGoldVictoryNormalNormal, installDate,
                       installVersion, normalStagePlayeds, infiniteModePlayeds, dailyMissionCompletedAndLoggeds,
                       goldPaidRx, isRandomModePlayed))

}  // namespace redoubt
