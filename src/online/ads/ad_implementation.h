#pragma once

#include <functional>
#include <string>

#include "online/analytics/analytics_events.h"

namespace redoubt {

/// One way of showing ads. Every action may be empty.
class IAdImplementation {
public:
    using Action = std::function<void()>;
    /// The record is null when there is nothing to report.
    using LogAction =
        std::function<void(const AdvertisementLog*, const std::string& network, const std::string& currencyCode)>;

    virtual ~IAdImplementation() = default;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial(LogAction callbackLog, Action callbackClose) = 0;
    /// `callback` runs when the reward is earned.
    virtual void ShowRewarded(Action callback, LogAction callbackLog, Action callbackClose) = 0;
    /// Whether this player must be offered the privacy options.
    virtual bool IsEu() const = 0;
    virtual void ShowUMPPopup_setting() = 0;
};

/// Grants everything at once.
class AdImplementation_dummy : public IAdImplementation {
public:
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowInterstitial(LogAction callbackLog, Action callbackClose) override;
    void ShowRewarded(Action callback, LogAction callbackLog, Action callbackClose) override;
    bool IsEu() const override { return false; }
    void ShowUMPPopup_setting() override {}
};

}  // namespace redoubt
