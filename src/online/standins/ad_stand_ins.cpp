/*
 * Plays the part of the ad network and of the consent form with the game's own dialogs and a
 * label. `ConnectAdStandIns` puts both classes behind their ports. A loaded ad can be shown once,
 * and its dialog leads to the paid, reward and closed events in that order. The answer to the
 * consent dialog is kept in the preferences and decides whether ads may be requested.
 */
#include "engine/core/port.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "online/standins/stand_in_config.h"
#include "online/standins/stand_ins.h"
#include "online/standins/test_dialog.h"
#include "online/vendors/ad_network.h"
#include "widgets/kit.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

/// A test dialog, which earns nothing.
class TestAd : public FullScreenAd, public std::enable_shared_from_this<TestAd> {
public:
    bool CanShow() const override { return !wasShown; }

    void Show(std::function<void()> onRewardEarned) override {
        // `exchange` marks the ad as shown and tells whether it already was. A second call
        // therefore reports a failure, opens no dialog and drops the reward callback.
        if (std::exchange(wasShown, true)) return onFailedToShow.Emit();
        // The coroutine shares ownership of the ad, so the ad lives until `onClosed` even if its
        // holder lets go while the dialog is open. `shared_from_this` needs an ad held by a
        // `shared_ptr`, as `LoadAd` makes it.
        Play(shared_from_this(), std::move(onRewardEarned)).Forget();
    }

private:
    static Task<> Play(std::shared_ptr<TestAd> ad, std::function<void()> onRewardEarned) {
        const bool watched = co_await TestDialog::Ask({.glyph = "ad",
                                                       .title = "uitext_standin_ad_title",
                                                       .message = "uitext_standin_ad_message",
                                                       .accept = "uitext_standin_ad_accept"});
        ad->onPaid.Emit({.micros = 0, .currencyCode = "USD"});
        // The reward comes before `onClosed`, so listeners to the closing find it already granted.
        // A declined dialog skips the reward but still emits the other two events.
        if (watched && onRewardEarned) onRewardEarned();
        ad->onClosed.Emit();
    }

    bool wasShown = false;
};

class TestBanner : public BannerAd {
public:
    ~TestBanner() override {
        // The node may be gone before this object, hence the check. Destroying the parent takes
        // the banner along with it.
        if (banner) banner->Parent()->Destroy();
    }

    void SetShown(bool shown) override { banner->SetActive(shown); }

private:
    Ref<Node> banner =
        AddLayer(Scenes::Root(), UiLayer::Toasts,
                 Well(Label("uitext_standin_ad_title")).Size(640, 100).Pin(Anchor::Bottom).Name("TestBanner"));
};

class TestAdNetwork : public AdNetwork {
public:
    Task<> Initialize() override { co_await NextFrame(); }

    Task<std::shared_ptr<FullScreenAd>> LoadAd(std::string) override {
        // The ad arrives after half a second, so callers meet a load that takes time.
        co_await Delay(0.5);
        co_return std::make_shared<TestAd>();
    }

    std::unique_ptr<BannerAd> LoadBanner(const std::string&) override { return std::make_unique<TestBanner>(); }
};

/// Asks only where the settings put the player in the EU.
class TestAdConsent : public AdConsent {
public:
    Task<> UpdateInformation() override { co_await NextFrame(); }

    Task<> ShowFormIfRequired() override {
        // A refusal is stored as well, so the form does not come back at the next start once it
        // has been answered either way.
        if (!ArePrivacyOptionsRequired() || Preferences::Has(consentKey)) co_return;
        // The form is in the game's own words, which load late.
        co_await WaitUntil([] { return Scenes::ActiveName() == SceneName::menu; });
        co_await ShowPrivacyOptions();
    }

    // Outside the EU no answer is needed. Inside it a stored 1 is, so a refusal, stored as 0,
    // keeps ads off.
    bool CanRequestAds() const override { return !ArePrivacyOptionsRequired() || Preferences::GetInt(consentKey) == 1; }
    bool ArePrivacyOptionsRequired() const override { return StandInConfig::instance().isEu; }

    Task<> ShowPrivacyOptions() override {
        const bool consents = co_await TestDialog::Ask({.glyph = "eye",
                                                        .title = "uitext_standin_consent_title",
                                                        .message = "uitext_standin_consent_message",
                                                        .accept = "uitext_standin_consent_accept",
                                                        .decline = "uitext_standin_consent_decline"});
        // Overwrites an earlier answer, so the player can change it by opening the dialog again.
        Preferences::SetInt(consentKey, consents);
    }

private:
    static constexpr const char* consentKey = "STANDIN_AD_CONSENT";
};

}  // namespace

void ConnectAdStandIns() {
    Port<AdNetwork>::Connect<TestAdNetwork>();
    Port<AdConsent>::Connect<TestAdConsent>();
}

}  // namespace redoubt
