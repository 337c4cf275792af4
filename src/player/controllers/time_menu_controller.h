#pragma once

#include "engine/core/date_time.h"
#include "engine/core/global.h"
#include "framework/common/scene_singleton.h"

#include <cstdint>
#include <optional>

namespace redoubt {

/// The game clock, which every date decision asks: the server's time when the start-up obtained it, else a device
/// clock that the player cannot wind on while playing. The component counts the minutes of the "stay connected"
/// mission.
class TimeMenuController : public SceneSingleton<TimeMenuController> {
public:
    /// The server's time, and the engine time at which it arrived. They outlive a reload.
    static inline Global<std::optional<DateTime>> UTCFromAPI;
    static inline Global<double> timeStartPlay;

    /// Sets both of the above. Nothing means that the server did not answer.
    static void SetTimeFromAPI(std::optional<DateTime> utc);
    static bool IsUsedTimeFromAPI() { return UTCFromAPI->has_value(); }

    static DateTime UtcNow();
    static DateTime UtcNowNoCheatTime();
    /// For developer tools: moves the clock, no further than the years 1000 and 9000, and saves the offset.
    static void AddTime(std::int64_t minutes);

    static void UpdateMinutePlayTime(int minutes);

private:
    void Awake() override;
    void Start() override;
};

}  // namespace redoubt
