#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace redoubt {

/// A loaded interstitial or rewarded ad, good for one showing.
class FullScreenAd {
public:
    struct Payment {
        std::int64_t micros = 0;
        std::string currencyCode;
    };

    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;
    /// `onRewardEarned` may be empty.
    virtual void Show(std::function<void()> onRewardEarned) = 0;

    Signal<> onClosed, onFailedToShow;
    Signal<Payment> onPaid;
};

/// Of the standard size, at the bottom of the screen. It shows once it has loaded.
class BannerAd {
public:
    virtual ~BannerAd() = default;

    virtual void SetShown(bool shown) = 0;
};

/// The ad network. All its events come on the main thread, and a task that fails throws its error.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual Task<> Initialize() = 0;
    virtual Task<std::shared_ptr<FullScreenAd>> LoadAd(std::string unitId) = 0;
    virtual std::unique_ptr<BannerAd> LoadBanner(const std::string& unitId) = 0;
};

/// The network's service for the player's consent to ads.
class AdConsent {
public:
    virtual ~AdConsent() = default;

    virtual Task<> UpdateInformation() = 0;
    virtual Task<> ShowFormIfRequired() = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool ArePrivacyOptionsRequired() const = 0;
    virtual Task<> ShowPrivacyOptions() = 0;
};

}  // namespace redoubt
