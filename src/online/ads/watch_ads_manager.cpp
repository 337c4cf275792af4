#include "online/ads/watch_ads_manager.h"

#include "config/config_manager.h"
#include "config/tables/watch_ad_config.h"
#include "engine/core/enum_names.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "online/analytics/firebase_controller.h"

namespace redoubt {

void WatchAdsManager::ShowRewarded(WatchAdsLocation watchAdsLocation, const RewardAmounts& rewardReceive,
                                   const std::function<void(const std::string& adId)>& onEventReceivedAd) {
    const std::string adId = GenerateLogID();
    AdvertisementLog log;
    log.AdSkip("Reward");
    log.SetReward(rewardReceive);
    if (onEventReceivedAd) onEventReceivedAd(adId);
    FirebaseController::instance->LogEventAdvertisement(EnumName(watchAdsLocation), log, adId);
}

void WatchAdsManager::ShowInterstitial(const std::string& watchAdsLocation, bool isCancelWatchAd) {
    if (isCancelWatchAd) return;
    AdvertisementLog log;
    log.AdSkip("Interstitial");
    FirebaseController::instance->LogEventAdvertisement(watchAdsLocation, log, {});
}

void ButtonWatchAds::Start() {
    Subscribe(GetNode().Require<Button>().onClick, [this] {
        if (!ConfigManager::GetConfig<WatchAdConfig>().IsHaveWatchAd(location, actionClick)) return;
        WatchAdsManager::instance->ShowInterstitial(EnumName(location), isCancelWatchAd);
    });
}

}  // namespace redoubt
