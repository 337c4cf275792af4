#pragma once

#include "engine/core/observable.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

/// Keeps the player's data in step with the calendar. Once a second it asks the game clock whether a day, week or
/// minute has ended; however many have, the reset runs once. Days begin at 00:00 UTC and weeks on Monday.
class GameLoopController : public SceneSingleton<GameLoopController> {
public:
    /// Each flips at its boundary.
    Observable<bool> notifyChangedDay;
    Observable<bool> notifyChangedMinutes;
    /// For observers that are notified from inside the reset.
    bool isResetingDaily = false;

    /// One check of all boundaries. It does nothing until the models are loaded.
    void Run();
    void ResetDaily();
    void ResetWeekly();
    void ResetMinute();
    /// Opens one more day of each package that is collected day by day.
    void ResetDailyAccountSpecialItem();

private:
    void Start() override;
};

}  // namespace redoubt
