#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>

#include "config/enums/screens.h"
#include "framework/common/scene_singleton.h"
#include "online/analytics/analytics_events.h"

namespace redoubt {

/// A place that offers a reward for watching an ad.
BOOST_DEFINE_ENUM_CLASS(WatchAdsLocation, SpeedUp, BuffIncreaseGold, IncreaseRewardVictory, BuffAddGold, ShopAd,
                        DailyMission, DailyReward)

/// Where screens ask for ads. It shows none: a reward is granted at once, and each occasion is reported as skipped.
class WatchAdsManager : public SceneSingleton<WatchAdsManager> {
public:
    /// `rewardReceive` only describes the reward. The action, which may be empty, grants it before this returns.
    void ShowRewarded(WatchAdsLocation watchAdsLocation, const RewardAmounts& rewardReceive,
                      const std::function<void(const std::string& adId)>& onEventReceivedAd);
    void ShowInterstitial(const std::string& watchAdsLocation, bool isCancelWatchAd);

    /// With no ads there is no interval between them.
    int GetDurationCooldown() const { return 0; }
    void SetDurationCooldown(int /*seconds*/) {}
};

/// Goes on a button's node: each click is an occasion for an interstitial, if the ad table lists it.
class ButtonWatchAds : public Component {
public:
    ButtonWatchAds(LocationUI location, ActionClick actionClick) : location(location), actionClick(actionClick) {}

    /// For good.
    void CancelWatchAdInterstitial() { isCancelWatchAd = true; }

    LocationUI location;
    ActionClick actionClick;

private:
    void Start() override;

    bool isCancelWatchAd = false;
};

}  // namespace redoubt
