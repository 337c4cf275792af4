#pragma once

#include <functional>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/observable.h"
#include "player/ports/dialogs.h"

namespace redoubt {

/// Which features the player's progress has opened, and the notices that say so.
/// A callback runs when its notice is confirmed, and may be empty.
class NotificationController {
public:
    using Callback = std::function<void()>;

    /// What a subscription has granted since the player last saw the menu; whoever adds to it flips the signal.
    static inline Global<std::vector<ObjectReceviedReward>> rewardsFromSubscription;
    static inline Global<Observable<bool>> notifyRewardFormSubscription;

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

    /// Shows each of those rewards, and forgets them.
    static void ShowRewardFromSubscription();

    /// Tells, once, that the last load met a damaged save. With nothing to tell it runs the callback at once.
    static void ShowNotiSaveRecovered(Callback callback = {});
};

}  // namespace redoubt
