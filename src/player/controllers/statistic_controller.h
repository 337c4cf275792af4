#pragma once

#include "player/models/statistic_types.h"

#include <cstdint>

namespace redoubt {

/// The play counters that analytics report.
class StatisticController {
public:
    static void AddStatistic(StatisticType type, int value);

    /// How spending `amount` would divide between free and purchased gold.
    static GoldUse GetGoldUse(std::int64_t amount);
    static void AddGoldPaid(std::int64_t amount);

    /// These two reach the disk with the next save of the statistics.
    static void RecordVictoryNormalModel(std::int64_t totalGold, int victories);
    static void RecordGoldVictoryNormalModel(std::int64_t totalGold);
};

}  // namespace redoubt
