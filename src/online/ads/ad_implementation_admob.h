#pragma once

#include <memory>
#include <string>

#include "online/ads/ad_configs.h"
#include "online/ads/ad_implementation.h"
#include "online/vendors/ad_network.h"

namespace redoubt {

/// Shows the network's ads. It settles the player's consent as it starts, and keeps one ad of each kind loaded.
class AdImplementation_admob : public Object, public IAdImplementation {
public:
    explicit AdImplementation_admob(const AdmobConfig& config = AdmobConfig::instance());

    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial(LogAction callbackLog, Action callbackClose) override;
    void ShowRewarded(Action callback, LogAction callbackLog, Action callbackClose) override;
    bool IsEu() const override;
    void ShowUMPPopup_setting() override;

private:
    /// One kind of full-screen ad. The next is loaded as each closes, so one failed load ends them for this run.
    class Slot : public Object {
    public:
        /// `name` is for the log, and `adType` for analytics.
        Slot(std::string name, std::string adType, std::string unitId)
            : name(std::move(name)), adType(std::move(adType)), unitId(std::move(unitId)) {}

        Task<> Load();
        void Show(Action onRewardEarned, LogAction callbackLog, Action callbackClose);

    private:
        void OnEnded();
        void OnPaid(const FullScreenAd::Payment& payment) const;

        std::string name, adType, unitId;
        std::shared_ptr<FullScreenAd> ad;
        Action onClose;
        LogAction onLog;
    };

    Task<> SettleConsent();
    /// Yields whether ads may be requested.
    static Task<bool> ShowUMPPopup_startUp();
    Task<> StartNetwork();
    void LoadBanner();

    std::string bannerUnit;
    std::unique_ptr<BannerAd> bannerView;
    Slot interstitialAd, rewardedAd;
};

}  // namespace redoubt
