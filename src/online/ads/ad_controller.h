#pragma once

#include <memory>

#include "framework/common/scene_singleton.h"
#include "online/ads/ad_implementation.h"

namespace redoubt {

/// The ad network and its consent forms. Screens ask `WatchAdsManager` for ads, and come here only for the consent.
class AdController : public SceneSingleton<AdController> {
public:
    void ShowBanner() { impl->ShowBanner(); }
    void HideBanner() { impl->HideBanner(); }
    void ShowInterstitial(IAdImplementation::LogAction callbackLogging);
    void ShowRewarded(IAdImplementation::Action callback, IAdImplementation::LogAction callbackLogging);
    /// Whether the settings must offer the privacy options, which `ShowUMPPopup_setting` opens.
    bool IsEu() const { return impl->IsEu(); }
    void ShowUMPPopup_setting() { impl->ShowUMPPopup_setting(); }

    /// Keeps taps from the game while a full-screen ad is asked for or shown.
    Ref<Node> coverObj;

private:
    void Start() override;
    /// Returns the action that hides it again.
    IAdImplementation::Action ShowCover();

    std::unique_ptr<IAdImplementation> impl = std::make_unique<AdImplementation_dummy>();
};

}  // namespace redoubt
