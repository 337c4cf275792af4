#pragma once

#include "engine/core/date_time.h"
#include "player/models/base_player_model.h"

#include <cstdint>

namespace redoubt {

/// When the calendar next turns, in UTC. A boundary that was never set is the zero date-time.
class TimeModel final : public BasePlayerModel {
public:
    static constexpr std::string_view className = "TimeModel";

    DateTime nextDayReset;
    DateTime nextWeekReset;
    DateTime nextMonthReset;
    DateTime nextMinuteReset;
    Observable<std::int64_t> cheatMinuteRx;  ///< What the developer tools have added to the game clock.

    int ModelVersion() const override { return 3; }
    void ReadOrWrite(IFileStream& stream, int version) override;
};
BOOST_DESCRIBE_STRUCT(TimeModel, (), (nextDayReset, nextWeekReset, nextMonthReset, nextMinuteReset, cheatMinuteRx))

}  // namespace redoubt
