/*
 * Takes whole game starts through the services around the game: terms, reminders, the review
 * prompt, the help centre, sign-in, ads and the store. Each test starts a game of its own, acts by
 * taps, keys, pauses or controllers, and reads the outcome from shown nodes, player settings, the
 * notification journal or opened addresses. Where a service has to refuse, its port is replaced by
 * a failing one. The terms and the consent for ads come up before the menu, so they must be
 * answered before Enter can finish.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "framework/localization/localization_controller.h"
#include "online/ads/ad_controller.h"
#include "online/links/quorvex_static_utils.h"
#include "online/review/review_manager.h"
#include "online/sign_in/social_sign_in_controller.h"
#include "online/standins/stand_in_config.h"
#include "online/terms/term_and_condition_manager.h"
#include "online/vendors/ad_network.h"
#include "online/vendors/device_services.h"
#include "online/vendors/in_app_store.h"
#include "online_game.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/models/setting_model.h"
#include "player/models/time_model.h"
#include "widgets/dialogs/popup_yes_no_ok.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// The day's consent comes first and the night's second; the pairs compared below rely on this
// order.
std::pair<bool, bool> Consents() {
    const auto& settings = GetPlayerModel<SettingModel>();
    return {settings.notice.Get(), settings.noticeNight.Get()};
}

TEST(Terms, AreShownOnceToAKoreanPlayerAndDemandBothConsents) {
    OnlineGame game({}, {.language = SystemLanguage::Korean});
    game.Until("TermAndConditionView");
    game.PressKey("Escape");
    EXPECT_TRUE(Application::IsQuitRequested());

    // Nothing was agreed before the quit, so this start has to show the terms again.
    game.Relaunch();
    game.Tap("toggleTerm");
    EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
    // With one toggle set, the terms cannot be confirmed yet, and the night's notice stays locked
    // until the day's is on.
    EXPECT_FALSE(game.CanTap("btnConfirm"));
    EXPECT_FALSE(game.CanTap("toggleNightNotice"));
    // The order matters, as the day's consent unlocks the night's. Each switch opens an
    // acknowledgement that carries the date and has to be closed before the next tap.
    for (const char* toggle : {"toggleNotice", "toggleNightNotice"}) {
        game.Tap(toggle);
        game.Expect("2027");
        game.Tap("btnOk");
    }
    game.Tap("toggleNotice");
    game.Step();
    EXPECT_EQ(game.FindAll("ConfirmNoticeView").size(), 2u) << "the night's consent goes with the day's";
    // One tap for each of the two acknowledgements.
    game.Tap("btnOk");
    game.Tap("btnOk");
    game.Tap("togglePersonalInfo");
    game.Tap("btnConfirm");
    game.Enter();
    // Both notices ended up declined and the confirmation still went through: it demands the terms
    // and the personal information, not the notices.
    EXPECT_EQ(Consents(), std::pair(false, false));

    // Enter taps nothing, so reaching the menu proves that the terms did not come up a second
    // time.
    game.Relaunch();
    game.Enter();
}

TEST(Terms, LeaveLaterChoicesAloneWhenTheGameReloads) {
    OnlineGame game({}, {.language = SystemLanguage::Korean});
    game.Tap("btnAgreeAllAndStart");
    game.Wait(5);
    EXPECT_EQ(game.FindAll("ConfirmNoticeView").size(), 2u) << "both acknowledgements wait to be read";
    // One key press is enough to get past both acknowledgements, since Enter itself presses
    // nothing.
    game.PressKey("Escape");
    game.Enter();
    EXPECT_EQ(Consents(), std::pair(true, true));

    // The choice is saved as different from what the terms set. If the reload applied their
    // answers again, the night's consent would read true below.
    GetPlayerModel<SettingModel>().noticeNight.Set(false);
    GetPlayerModel<SettingModel>().Save();
    game.Reload();
    EXPECT_EQ(Consents(), std::pair(true, false));
}

TEST(Terms, AreNeverShownAfterAFirstStartInAnotherLanguage) {
    OnlineGame game;
    game.Enter();
    // The language changes after the first start is over. The next start must reach the menu
    // without a tap, and both consents must keep the values they had without any terms.
    GetPlayerModel<SettingModel>().language.Set(SystemLanguage::Korean);
    GetPlayerModel<SettingModel>().Save();
    game.Relaunch();
    game.Enter();
    EXPECT_EQ(Consents(), std::pair(true, true));
}

TEST(Reminders, AreScheduledOnceWhileAwayAndOnlyAsAllowed) {
    // POSIX reverses the sign: KST-9 lies nine hours ahead of UTC, so midnight UTC is 9:00 here.
    // The times expected below are in this zone.
    setenv("TZ", "KST-9", true);
    tzset();
    // It is Monday, 21:00, and the days turn at 9:00.
    OnlineGame game;
    game.Enter();
    // The text is cut to whole minutes, so a second is added first: a reminder at 18:29:59.5 then
    // reads 18:30 and not 18:29.
    const auto pending = [&] {
        std::vector<std::string> times;
        for (const Json& reminder : game.Take("notifications")) {
            times.push_back(
                DateTime::Parse(reminder["fireTime"].get<std::string>()).AddSeconds(1).ToString("MM-dd HH:mm"));
        }
        return times;
    };
    // Coming back withdraws what the pause has scheduled, so nothing is pending while the player
    // is in the game.
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_THAT(pending(), IsEmpty());

    GetPlayerModel<SettingModel>().noticeNight.Set(false);
    Application::SetPaused(true);  // the background comes before the quit
    game.Close();
    // Pause and quit both had a chance to schedule, yet each time stands here once. Counted from
    // Monday 01-04, the entries at 9:00 are the next three days and the next three Mondays. All
    // fifteen fall between 9:00 and 19:30; the night's consent adds three more, the 18 below.
    EXPECT_THAT(pending(), ElementsAre("01-06 18:30", "01-09 18:30", "01-12 18:30", "01-07 19:00", "01-11 19:00",
                                       "01-15 19:00", "01-08 19:30", "01-13 19:30", "01-18 19:30", "01-05 09:00",
                                       "01-06 09:00", "01-07 09:00", "01-11 09:00", "01-18 09:00", "01-25 09:00"));

    // Here the game closes without a pause before it, so the quit alone has to schedule. Without
    // the day's consent nothing is scheduled, even though the night's is on.
    for (const bool notice : {true, false}) {
        game.Relaunch();
        game.Enter();
        GetPlayerModel<SettingModel>().notice.Set(notice);
        GetPlayerModel<SettingModel>().noticeNight.Set(true);
        game.Close();
        EXPECT_EQ(pending().size(), notice ? 18u : 0u);
    }
    // The zone belongs to the whole process and would otherwise reach into the tests that follow.
    unsetenv("TZ");
    tzset();
}

TEST(Reminders, OfAResetThatHasPassedComeAtItsExactSecondAfterwards) {
    setenv("TZ", "KST-9", true);
    tzset();
    OnlineGame game;
    game.Enter();
    // Moves the clock off the whole second. Otherwise a reminder counted from the present moment
    // would look the same as one counted from the reset.
    game.Wait(0.3);
    const DateTime now = TimeMenuController::UtcNow();
    ASSERT_NE(now.Ticks() % TimeSpan::ticksPerSecond, 0) << "the clock stands between two seconds";
    // The day's reset was an hour ago and has not run yet.
    GetPlayerModel<TimeModel>().nextDayReset = now.Date().AddHours(now.Hour() - 1);
    // Taken and dropped, so that the reading below starts from this pause.
    game.Take("notifications");
    Application::SetPaused(true);
    const std::string title = LocalizationController::Localize("uitext_push_notification_mission_reset_title");
    std::vector<std::string> times;
    // The pause schedules other reminders too, so those of the reset are picked out by their
    // title.
    for (const Json& reminder : game.Take("notifications")) {
        if (reminder["title"] == title)
            times.push_back(DateTime::Parse(reminder["fireTime"].get<std::string>()).ToString("MM-dd HH:mm:ss"));
    }
    const DateTime reset = GetPlayerModel<TimeModel>().nextDayReset.ToLocalTime();
    // The reset itself lies in the past and gets no reminder. At a present of 12:00 UTC it stands
    // at 11:00:00, so the reminders left are those of 11:00:00 one and two days later, with no
    // fraction of the present second in them.
    EXPECT_THAT(times,
                ElementsAre(reset.AddDays(1).ToString("MM-dd HH:mm:ss"), reset.AddDays(2).ToString("MM-dd HH:mm:ss")));
    Application::SetPaused(false);
    unsetenv("TZ");
    tzset();
}

TEST(Terms, AnAcknowledgementInTheGameEndsWithItsDialog) {
    OnlineGame game;
    game.Enter();
    // The task lasts as long as the dialog: a second without input leaves it pending, and the tap
    // ends it. By then the dialog must be gone as well.
    const Task<> shown = TermAndConditionManager::ShowConfirmPushNotification("msg_notice_agree", true);
    game.Expect("2027");
    game.Wait(1);
    EXPECT_FALSE(shown.IsDone());
    game.Tap("btnOk");
    game.Until([&] { return shown.IsDone(); }, "the acknowledgement's end");
    EXPECT_FALSE(game.IsShown("PopupYesNoOk"));
}

TEST(ReviewPrompt, ComesOnceAndAStoreThatFailsLeavesItsEndToTheClosing) {
    OnlineGame game;
    game.Enter();
    ReviewManager& review = *ReviewManager::instance;
    StageController::UnlockStage(2);
    EXPECT_FALSE(review.IsCanShowReviewPopup());
    StageController::UnlockStage(3);

    review.OpenReviewPopup();
    // Calling an empty std::function throws, so this line also checks that the prompt really was
    // opened.
    game.dialogs->onReview();
    EXPECT_THAT(game.openedUrls, ElementsAre(EndsWith("?id=com.redoubt.game")));

    // A device without a store: it denies that an address can be viewed and fails when one is
    // opened all the same.
    struct NoStore : DeviceBridge {
        bool CanView(const std::string&) const override { return false; }
        void View(const std::string&) override { Fail("no store"); }
        std::vector<std::string> InstalledPackages() const override { return {}; }
        std::string GetNationalCode() const override { return {}; }
        std::string UniqueIdentifier() const override { return {}; }
    };
    Port<DeviceBridge>::Connect<NoStore>();
    int completions = 0;
    // Opens the dialog again with callbacks of its own, which now run against the device without a
    // store.
    review.ShowReviewPopup([&] { ++completions; });
    EXPECT_FALSE(review.IsCanShowReviewPopup());
    EXPECT_THAT([&] { game.dialogs->onReview(); }, testing::ThrowsMessage<std::exception>("no store"));
    // The failure leaves the prompt unfinished. The closing finishes it, and closing twice must
    // still count once.
    EXPECT_EQ(completions, 0);
    game.dialogs->onCancel();
    game.dialogs->onCancel();
    EXPECT_EQ(completions, 1);
}

TEST(HelpCentre, OpensInTheSavedLanguageWhereItHasIt) {
    OnlineGame game;
    game.Enter();
    for (const auto language : {SystemLanguage::Japanese, SystemLanguage::Korean, SystemLanguage::ChineseSimplified}) {
        GetPlayerModel<SettingModel>().language.Set(language);
        QuorvexStaticUtils::OpenCustomerSerivce();
    }
    // Japanese and Korean have a page of their own; Simplified Chinese falls back to the English
    // one.
    EXPECT_THAT(game.openedUrls, ElementsAre(EndsWith("/ja/game/?game_idx=1"), EndsWith("/ko/game/?game_idx=1"),
                                             EndsWith("/en/game/?game_idx=1")));
}

TEST(SignIn, FailsOnAnEmptyAnswer) {
    OnlineGame game;
    game.Enter();
    const auto signIn = SocialSignInController::instance->SignIn();
    // The answer comes in by hand while the sign-in is pending. The callback itself does not
    // throw; the failure shows when the task's result is read.
    SocialSignInController::instance->NativeCallback_loginSuccess("");
    EXPECT_THAT([&] { game.Await(signIn); }, testing::ThrowsMessage<std::exception>("[GoogleSignIn] "));
}

TEST(AdService, AsksForConsentShowsALoadedAdAndExcusesAMissingOne) {
    OnlineGame game;
    // Has to be set before Enter, because the start asks for the consent that is accepted below.
    StandInConfig::instance().isEu = true;
    game.Enter();
    game.Tap("btnAccept");
    AdController& ads = *AdController::instance;
    EXPECT_TRUE(ads.IsEu());

    std::vector<std::string> heard;
    // Rewards and log entries go into one list, so their order can be checked as well.
    const auto show = [&] {
        ads.ShowRewarded([&] { heard.push_back("reward"); },
                         [&](const AdvertisementLog* log, const std::string& source, const std::string&) {
                             heard.push_back(log->tag + " " + log->adType + " " + source);
                         });
    };
    show();
    EXPECT_TRUE(ads.coverObj->IsActive());
    game.Tap("btnAccept");
    game.UntilGone("coverObj");
    // Follows the first ad at once, with no other loaded yet. The call has to fail on the spot,
    // leave the cover down and tell the player.
    show();
    EXPECT_FALSE(ads.coverObj->IsActive());
    EXPECT_THAT(heard, ElementsAre("Impression Reward admob_sdk", "reward", "Fail Reward "));
    game.Expect("No ad is available");

    // Gives the next ad time to load. It is then declined: the impression is the last entry, so no
    // reward came after it.
    game.Wait(1);
    show();
    game.Tap("btnDecline");
    game.UntilGone("coverObj");
    EXPECT_EQ(heard.back(), "Impression Reward admob_sdk");
}

TEST(AdService, DoesNotRetryAFailedLoad) {
    // Starts without trouble but has no ad to give, and counts how often it is asked.
    struct EmptyNetwork : AdNetwork {
        Task<> Initialize() override { co_return; }
        Task<std::shared_ptr<FullScreenAd>> LoadAd(std::string) override {
            ++loads;
            // Lets the failure arrive a frame later, as the end of a pending task and not inside
            // the call.
            co_await NextFrame();
            Fail("no fill");
        }
        std::unique_ptr<BannerAd> LoadBanner(const std::string&) override { return nullptr; }
        int loads = 0;
    };
    OnlineGame game;
    // Connected before Enter, so that the loads of the start already go to this network and are
    // counted.
    const EmptyNetwork& network = Port<AdNetwork>::Connect<EmptyNetwork>();
    game.Enter();
    std::string heard;
    AdController::instance->ShowInterstitial(
        [&](const AdvertisementLog* log, const std::string&, const std::string&) { heard = log->errorInfo; });
    // Leaves time for a retry, which would raise the count above two. The show that found no ad
    // must not start a load either.
    game.Wait(5);
    EXPECT_EQ(heard, "No Ads Available");
    EXPECT_EQ(network.loads, 2) << "one of each kind";
}

TEST(AdService, HidesItsBannerAndShowsTheSameOneAgain) {
    OnlineGame game;
    game.Enter();
    AdController& ads = *AdController::instance;
    ads.ShowBanner();
    ads.HideBanner();
    EXPECT_FALSE(game.IsShown("TestBanner"));
    // Showing after hiding has to bring back the banner that exists; a newly built one would make
    // the count two.
    ads.ShowBanner();
    EXPECT_EQ(game.FindAll("TestBanner").size(), 1u);
}

TEST(StandInDialog, TakesTheBackKeyFromThePopupBehindIt) {
    OnlineGame game;
    game.Enter();
    PopupYesNoOk::ShowOk("uitext_common_login_fail");
    Store().Purchase("com.redoubt.game.package_01");
    // The waits let a dialog finish opening or closing. If the first key had reached the popup
    // behind as well, it would be gone by the check below.
    game.Wait(1);
    game.PressKey("Escape");
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("TestDialog"));
    EXPECT_TRUE(game.IsShown("PopupYesNoOk"));
    game.PressKey("Escape");
    game.UntilGone("PopupYesNoOk");
}

}  // namespace
}  // namespace redoubt
