/*
 * Shows ads through the AdMob network port and asks for the player's consent through a second
 * port. The constructor starts the consent forms and the network as separate tasks. Interstitial
 * and rewarded ads each have a slot that loads an ad ahead of time, shows it once and loads the
 * next when it ends. A slot keeps the caller's callbacks while its ad is on screen, because the
 * ad's events arrive later.
 */
#include "online/ads/ad_implementation_admob.h"

#include "engine/core/log.h"
#include "engine/core/port.h"
#include "online/analytics/app_tracking_transparency_controller.h"
#include "widgets/dialogs/popup_yes_no_ok.h"

namespace redoubt {
namespace {

constexpr const char* networkName = "Google Admob";
constexpr const char* revenueSource = "admob_sdk";

AdConsent& Consent() {
    return Port<AdConsent>::Get();
}

/// Yields whether the step succeeded; its failure is logged under `what`.
Task<bool> Attempt(Task<> step, std::string what) {
    // Turning the exception into a result lets a caller stop at the first failed step, or start a
    // form without awaiting it. `what` is taken by value because the coroutine can outlive the
    // caller's argument.
    try {
        co_await step;
        co_return true;
    } catch (const std::exception& error) {
        Log::Error("[admob] {} fail: {}", what, error.what());
        co_return false;
    }
}

}  // namespace

AdImplementation_admob::AdImplementation_admob(const AdmobConfig& config)
    : bannerUnit(config.adUnit_banner()),
      interstitialAd("interstitial", "Interstitial", config.adUnit_interstitial()),
      rewardedAd("rewarded", "Reward", config.adUnit_rewarded()) {
    if (config.useTestAd) Log::Error("[Admob] using test ad, enable live ad when release");
    SettleConsent().Forget();
    StartNetwork().Forget();
}

Task<> AdImplementation_admob::SettleConsent() {
    // Failed consent steps come back as false and do not throw, so the tracking request still
    // follows them.
    co_await ShowUMPPopup_startUp();
    AppTrackingTransparencyController::instance->RequestPermission({});
}

Task<bool> AdImplementation_admob::ShowUMPPopup_startUp() {
    // The form depends on the information fetched here, so a failed update ends the sequence
    // before a form is tried.
    if (!co_await Attempt(Consent().UpdateInformation(), "consent information update")) co_return false;
    if (!co_await Attempt(Consent().ShowFormIfRequired(), "consent form")) co_return false;
    co_return Consent().CanRequestAds();
}

Task<> AdImplementation_admob::StartNetwork() {
    co_await Port<AdNetwork>::Get().Initialize();
    interstitialAd.Load().Forget();
    rewardedAd.Load().Forget();
}

bool AdImplementation_admob::IsEu() const {
    return Consent().ArePrivacyOptionsRequired();
}

void AdImplementation_admob::ShowUMPPopup_setting() {
    Attempt(Consent().ShowPrivacyOptions(), "privacy options form").Forget();
}

void AdImplementation_admob::LoadBanner() {
    if (!bannerUnit.empty()) bannerView = Port<AdNetwork>::Get().LoadBanner(bannerUnit);
}

void AdImplementation_admob::ShowBanner() {
    // Without a banner the request becomes a load, and with an empty unit id that does nothing.
    if (!bannerView) return LoadBanner();
    bannerView->SetShown(true);
}

void AdImplementation_admob::HideBanner() {
    if (bannerView) bannerView->SetShown(false);
}

void AdImplementation_admob::ShowInterstitial(LogAction callbackLog, Action callbackClose) {
    interstitialAd.Show({}, std::move(callbackLog), std::move(callbackClose));
}

void AdImplementation_admob::ShowRewarded(Action callback, LogAction callbackLog, Action callbackClose) {
    rewardedAd.Show(std::move(callback), std::move(callbackLog), std::move(callbackClose));
}

Task<> AdImplementation_admob::Slot::Load() {
    // An empty unit id leaves the slot without an ad, so Show takes its unavailable path.
    if (unitId.empty()) co_return;
    // The spent ad is dropped before the request, so that Show finds none while the next is still
    // loading.
    ad.reset();
    try {
        ad = co_await Port<AdNetwork>::Get().LoadAd(unitId);
    } catch (const std::exception& error) {
        Log::Error("[admob] load {} fail: {}", name, error.what());
        co_return;
    }
    // Closing and failing to show end alike: the caller's close action runs and a new ad is
    // fetched.
    Subscribe(ad->onClosed, [this] { OnEnded(); });
    Subscribe(ad->onFailedToShow, [this] { OnEnded(); });
    Subscribe(ad->onPaid, [this](const FullScreenAd::Payment& payment) { OnPaid(payment); });
}

void AdImplementation_admob::Slot::Show(Action onRewardEarned, LogAction callbackLog, Action callbackClose) {
    if (ad && ad->CanShow()) {
        // Both callbacks are stored before the ad is shown, since its events read them and may
        // fire inside that call.
        onClose = std::move(callbackClose);
        onLog = std::move(callbackLog);
        // An ad that fails at once is replaced from inside this call.
        return std::shared_ptr(ad)->Show(std::move(onRewardEarned));
    }
    PopupYesNoOk::ShowOk("text_dialog_msg_no_ads");
    Log::Error("[admob] {} is unavailable to show", name);
    // With no ad the request still finishes: the close action runs and the failure is logged, but
    // no reward is given. The record is local, so the log callback may use its pointer only during
    // the call.
    AdvertisementLog log;
    log.AdFail(adType, networkName, unitId, "0", "No Ads Available");
    if (callbackClose) callbackClose();
    if (callbackLog) callbackLog(&log, {}, {});
}

void AdImplementation_admob::Slot::OnEnded() {
    // The close action comes before the reload, so the game is uncovered without waiting for the
    // network.
    if (onClose) onClose();
    Load().Forget();
}

void AdImplementation_admob::Slot::OnPaid(const FullScreenAd::Payment& payment) const {
    AdvertisementLog log;
    // The amount is passed on in micros, millionths of the currency unit: 2500 stands for 0.0025.
    log.AdPaid(adType, networkName, unitId, payment.micros);
    if (onLog) onLog(&log, revenueSource, payment.currencyCode);
}

}  // namespace redoubt
