#pragma once

#include <functional>

namespace redoubt {

/// Which features the player's progress has opened, and the notices that say so.
/// A callback runs when its notice is confirmed, and may be empty.
class NotificationController {
public:
    using Callback = std::function<void()>;

    static bool IsInfinitePassCondition();
    static bool IsSkillCardPassCondition();
    static bool IsDailyRewardPassCondition();
    static bool IsRandomPassCondition();

    /// Tells, one after the other, what the newest stage has brought.
    static void ShowNotiAfterClearNewStage();
    /// With nothing to tell, these two run the callback at once.
    static void ShowUnlockTurret(Callback callback);
    static void ShowNotiUnlockRandomMode(Callback callback);
    /// With nothing to tell, these two drop the callback.
    static void ShowNotiUnlockDailyReward(Callback callback);
    static void ShowNotiUnlockInfiniteMode(Callback callback = {});

    /// A toast on the random-mode waves from which cards come more slowly.
    static void ShowNotiIncreaseIncreaseSpawnCard(int wave);

    /// Tells, once, that the last load met a damaged save. With nothing to tell it runs the callback at once.
    static void ShowNotiSaveRecovered(Callback callback = {});
};

}  // namespace redoubt
