#pragma once

#include <functional>

#include "engine/core/date_time.h"

namespace redoubt {

/// The moments from which the endless modes count their weeks. Both are Mondays, when the weekly reset runs.
struct SeasonStarts {
    DateTime infiniteMode{2026, 1, 5};
    DateTime randomMode{2026, 1, 5};
};

/// "Now", as the tables see it.
class GameClock {
public:
    /// The source's time, or the device's while there is no source.
    static DateTime UtcNow();
    /// The game's own clock, which knows the server's time and the developer's offset, puts itself here.
    static void SetSource(std::function<DateTime()> source);

    /// The server's settings may move them.
    static SeasonStarts& Seasons();
};

}  // namespace redoubt
