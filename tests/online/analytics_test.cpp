/*
 * Checks what the game reports about its players: analytics events, attribution, skipped ads,
 * sales in the test store and user reports. The tests act through the controllers and then read
 * the recorded entries with Take, which hands over those gathered under a name since the last
 * call. Reading therefore also clears, and a test can drop entries it does not care about by
 * taking them early. Several tests relaunch the game or replace a controller, to see what holds
 * before a service is ready or after a restart.
 */
#include <gmock/gmock.h>

#include "online/ads/watch_ads_manager.h"
#include "online/analytics/adjust_controller.h"
#include "online/analytics/firebase_controller.h"
#include "online/reports/user_report_manager.h"
#include "online/standins/journal.h"
#include "online/vendors/analytics_sdk.h"
#include "online/vendors/in_app_store.h"
#include "online_game.h"
#include "player/controllers/ability_controller.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/mission_controller.h"
#include "player/models/shop_model.h"
#include "player/models/statistic_model.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Looks the instance up on each call. A relaunch or a rebuilt component replaces it, so a
// reference kept across one would dangle.
FirebaseController& Events() {
    return *FirebaseController::instance;
}

// Gives each test a game that has been entered and whose start-up events are already taken, so
// expectations list just what the test itself caused.
class Analytics : public testing::Test {
protected:
    Analytics() {
        game.Enter();
        game.Take("analytics");
    }

    /// The events since the last call, each as "name key=value ...", with texts in quotes.
    std::vector<std::string> Sent() {
        std::vector<std::string> events;
        for (const Json& entry : game.Take("analytics")) {
            std::string& event = events.emplace_back(entry["event"]);
            // dump puts texts in quotes and leaves numbers bare, so the comparison also catches a
            // wrong type: money_delta="-20" is a text, while money_hold=50 is a number.
            for (const auto& [key, value] : entry["parameters"].items()) event += " " + key + "=" + value.dump();
        }
        return events;
    }

    OnlineGame game;
};

TEST_F(Analytics, AFunnelStepCountsOnceItWasSentAndThenForGood) {
    game.Relaunch();
    game.UntilScene(SceneName::loading);
    // While the game is still loading, the event is refused and not kept for later: it is missing
    // from what is sent after entering.
    EXPECT_FALSE(Events().LogEvent("too early"));
    game.Enter();
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr("trackError_openGame"))) << "FirstTitle went out at the first start";

    // The result tells whether the step was sent, and a name that is no step of the funnel is not.
    EXPECT_FALSE(Events().LogEventTutorialProgress("unknown"));
    EXPECT_TRUE(Events().LogEventTutorialProgress("place_tower"));
    // Stages 30, 35 and 150 are steps of the funnel. The others lie before the first of them,
    // between two of them and beyond the last.
    for (const int stage : {0, 30, 31, 35, 150, 155}) Events().LogEventFirstTimeClearStageSpecific(stage);
    // Wave 0 is no clear and sends nothing. Wave 1 is logged twice but sent once.
    for (const int wave : {0, 1, 1}) Events().LogRandomWaveClearFirst(7, wave);
    EXPECT_THAT(Sent(), ElementsAre(R"(funnel funnel_step="First_Turret")", R"(funnel funnel_step="Stage_Clear_30")",
                                    R"(funnel funnel_step="Stage_Clear_35")", R"(funnel funnel_step="Stage_Clear_150")",
                                    "RandomWaveClear place=7 wave=1"));
    game.Relaunch();
    game.Enter();
    // The step was sent before the relaunch, and that has to be remembered across it.
    EXPECT_FALSE(Events().LogEventTutorialProgress("place_tower"));
}

TEST_F(Analytics, BattlesAndAchievementsLeaveOutWhatTheyLack) {
    // Most of the numbers differ from one another, so a mixed-up field would show in the text.
    // Zero stars is a real result and is sent as get_Star=0.
    Events().LogEventPlayEnd(
        {GameModeType::normal, ResultPlayContentType::Clear, 3, 10, 2, true, 4, 0, 55, 61, 1, {}, "id"});
    // Here -1 means that the battle has no stars, so the field is left out altogether, as is the
    // empty id. The map is still sent when it is 0.
    Events().LogEventPlayEnd({.gameMode = GameModeType::infinite,
                              .starEarned = -1,
                              .leaderboardType = LeaderboardType::infinity_mode_ranking_3});
    // A result of -1 and a blank id count as absent, which leaves the category alone after the
    // event's own id.
    Events().LogEventAchievement("Kind", -1, " ", "id");
    // The names sent are the reports' own: cannon_02 goes out as "Plasma Turret 2", not under the
    // name the menu shows.
    Events().LogEventAchievement(ObjectIndex::cannon_02, UpgradeType::fire_rate, 4, "id");
    EXPECT_THAT(
        Sent(),
        ElementsAre(R"(playend tag="Playend" u_play_id="id" play_category="Stage" play_result="Clear" stage=3 )"
                    R"(Relay=1 Wave=10 category_best_stage=2 replay="Y" score=4 get_Star=0 get_Crystal=55 playtime=61)",
                    AllOf(HasSubstr(R"("Infinity3")"), HasSubstr(" map=0"), Not(HasSubstr("get_Star")),
                          Not(HasSubstr(R"(id="")"))),
                    R"(achievement tag="Achieve" u_achv_id="id" achv_category="Kind")",
                    HasSubstr(R"(achv_category="Plasma Turret 2" achv_id="FireRate" achv_result=4)")));

    Events().TrackingMission(MissionCategoryType::daily_mission);
    // Drops whatever the start of tracking sent, so that the mission's completion stands alone
    // below.
    Sent();
    // The first round already completes the mission. The second adds progress to a finished one
    // and must not report it again.
    for (int twice = 0; twice < 2; ++twice)
        MissionController::AddProgress(MissionCategoryType::daily_mission, MissionType::defeat_enemy, 100'000, false);
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr(R"(achv_id="defeat_enemy")")));
}

TEST_F(Analytics, GoldAndItemsAreReportedWithWhatIsLeft) {
    CurrencyController::SetCurrencyGold(60);
    GetPlayerModel<StatisticModel>().goldPaidRx.Set(10);
    AbilityController::SetAbility(AbilityIndex::gas, 4);
    // One use that draws on both kinds of gold becomes two events. Of the 60 held, 10 are paid, so
    // 60 - 10 = 50 free ones remain; logging takes nothing off these amounts itself.
    Events().LogEventMoneyUse({.freeUse = 20, .paidUse = 10, .reason = "CrystalShop"});
    // A use of nothing sends no event.
    Events().LogEventMoneyUse({});
    // The ad's id makes the reason "SkipAdsReward" in place of the "Stage" given here.
    Events().LogEventResource({.ability = AbilityIndex::gas, .delta = 3, .reason = "Stage", .adId = "ad"});
    EXPECT_THAT(Sent(),
                ElementsAre(HasSubstr(R"("GetFreeCrystal" money_delta="-20" money_hold=50 reason="CrystalShop")"),
                            HasSubstr(R"("GetPaidCrystal" money_delta="-10" money_hold=10)"),
                            HasSubstr(R"("TIME STOP" resource_delta="3" resource_hold=4 reason="SkipAdsReward")")));
}

TEST_F(Analytics, EachEventRefreshesTheUsersProperties) {
    auto& statistics = GetPlayerModel<StatisticModel>();
    statistics.iapPaidUSD.Set(12.5);
    statistics.installDate = DateTime(1900, 4, 30);
    Events().LogEvent("first");
    statistics.installDate = DateTime(2027, 1, 2, 15, 4, 5);
    Events().LogEvent("second");
    const auto entries = game.Take("analytics");
    // The comparison covers all the properties, so it also shows that the install date of 1900 was
    // left out. The total is written with a decimal comma.
    EXPECT_EQ(entries.at(0).at("user").dump(), R"({"total_purchase_amount":"12,5"})");
    EXPECT_EQ(entries.at(1).at("user").at("install_date"), "2027-01-02 15:04:05");
}

TEST_F(Analytics, ThePurchaseTotalIsTheSumAsItStands) {
    struct Case {
        double paid;
        const char* sent;
    };
    // The sum is sent with all its digits. 2.99f and 9.51f are not exact, and widened to double
    // they add up to 12.500000238418579, not 12.5. Whole sums carry no decimals.
    for (const auto& [paid, sent] : {Case{double{2.99f} + double{9.51f}, "12,500000238418579"},
                                     {0, "0"},
                                     {100, "100"},
                                     {0.1 + 0.2, "0,30000000000000004"}}) {
        GetPlayerModel<StatisticModel>().iapPaidUSD.Set(paid);
        Events().LogEvent("event");
        EXPECT_EQ(game.Take("analytics").at(0).at("user").at("total_purchase_amount"), sent) << paid;
    }
}

TEST_F(Analytics, PurchaseDatesAreSetEvenWhileTheServiceIsNotReady) {
    // Reports its dependencies as missing, so the controller that uses it never becomes ready. It
    // still records the properties it is given.
    struct NeverReady : AnalyticsSdk {
        Task<DependencyStatus> CheckAndFixDependencies() override { co_return DependencyStatus::Missing; }
        std::string AppId() const override { return {}; }
        void SetUserId(const std::string&) override {}
        void SetUserProperty(const std::string& name, const std::string& value) override { set[name] = value; }
        void LogEvent(const std::string&, const EventParameters&) override {}
        std::map<std::string, std::string> set;
    };
    const NeverReady& sdk = Port<AnalyticsSdk>::Connect<NeverReady>();
    // The running controller was started with the earlier service. It is removed, and a new one is
    // added after the replacement is connected, with a frame after each change for it to take
    // effect.
    Events().DestroyComponent();
    game.Step();
    Scenes::Active().AddChild("analytics").Add<FirebaseController>();
    game.Step();
    EXPECT_FALSE(Events().LogEvent("never"));

    auto& shop = GetPlayerModel<ShopModel>();
    shop.firstPurchase = DateTime(2027, 1, 2, 3, 4, 5);
    shop.lastPurchase = DateTime(2027, 1, 3, 4, 5, 6);
    Events().UpdateFirstPurchaseShopCash();
    Events().UpdateLastPurchaseShopCash();
    // The match is exact, so setting further properties would fail it too. The map sorts by name,
    // which puts the first purchase ahead of the last.
    EXPECT_THAT(sdk.set, ElementsAre(testing::Pair("first_purchase", "2027-01-02 03:04:05"),
                                     testing::Pair("last_purchase", "2027-01-03 04:05:06")));
}

TEST_F(Analytics, APurchaseBegunAsAnotherEventKeepsItsToken) {
    const auto purchase = [](std::optional<AttributionParams> begun) {
        AdjustController::instance->LogIAP({.productId = "p", .eventParams = std::move(begun)});
    };
    purchase(std::nullopt);
    purchase(AttributionParams{.token = "own7tk", .callbackParameters = {{"campaign", "spring"}}});
    const auto attributed = game.Take("attribution");
    ASSERT_EQ(attributed.size(), 2u);
    // A purchase without parameters of its own falls back on the configured purchase token.
    EXPECT_EQ(attributed[0]["event"]["token"], AdjustConfigScriptable::Load().eventTokenIAP);
    EXPECT_EQ(attributed[1]["event"]["token"], "own7tk");
    EXPECT_EQ(attributed[1]["event"]["callbackParameters"]["campaign"], "spring");
    // The purchase's details are added to the callback parameters that came with it and do not
    // replace them.
    EXPECT_EQ(attributed[1]["event"]["callbackParameters"]["iap_prod"], "p");
}

TEST_F(Analytics, ARewardIsGrantedAtOnceAndItsAdCountedAsSkipped) {
    std::string adId;
    WatchAdsManager::instance->ShowRewarded(WatchAdsLocation::DailyMission, {{"crystal", 50}, {"half", 0.5}},
                                            [&](const std::string& id) { adId = id; });
    // No frame runs between the call and this check, so the reward must have been granted before
    // ShowRewarded returned.
    EXPECT_EQ(adId.size(), 10u);
    // The event carries the same id that the callback received. The reward is a text with a comma
    // after its last entry, and dump escapes the quotes inside it.
    EXPECT_THAT(Sent(), ElementsAre(AllOf(HasSubstr(R"(tag="Skip" u_ad_id=")" + adId +
                                                    R"(" ad_type="Reward" ad_placement="DailyMission")"),
                                          HasSubstr(R"(reward="[{\"crystal\": 50,\"half\": 0.5,}]")"))));

    const auto button = [](const char* name, LocationUI screen) {
        return PrimaryButton("menu_ok_btn").With<ButtonWatchAds>(screen, ActionClick::click_exit_btn).Name(name);
    };
    AddLayer(Scenes::Active(), 1,
             ButtonRow(button("listed", LocationUI::defeat_popup), button("unlisted", LocationUI::victory_popup)));
    game.Tap("listed");
    game.Tap("unlisted");
    // Three taps lead to one event: the screen of the second button has no ad to count, and the
    // third tap comes after the cancel.
    game.Get("listed").Require<ButtonWatchAds>().CancelWatchAdInterstitial();
    game.Tap("listed");
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr(R"(ad_type="Interstitial" ad_placement="defeat_popup")")));
}

TEST_F(Analytics, TheTestStoreSellsOnceAndOnlyWhenAccepted) {
    const std::string product = "com.redoubt.game.package_01";
    EXPECT_EQ(Store().PriceText(product), "$2.99");
    EXPECT_EQ(Store().PriceText("unknown"), "");

    Store().Purchase(product);
    game.Tap("btnDecline");
    game.UntilGone("TestDialog");
    EXPECT_THAT(Sent(), IsEmpty());

    Store().Purchase(product);
    // Asking again while the dialog is open must not lead to a second sale, which the count of 1
    // below confirms.
    Store().Purchase(product);
    game.Expect("takes no money");
    EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
    game.Tap("btnAccept");
    game.UntilGone("TestDialog");
    EXPECT_EQ(GetPlayerModel<StatisticModel>().iapPurchased.Get(), 1);
    // The space after 2.99 is part of the match, so a price with further digits would fail.
    EXPECT_THAT(Sent(), testing::Contains(AllOf(HasSubstr("saleshistory"), HasSubstr("ITEM PACKAGE 1"),
                                                HasSubstr("revenue=2.99 "), HasSubstr(R"(first_conversion="Y")"))));

    // Two entries are expected in all, the purchase and one stage, so one of these two stages must
    // send nothing.
    for (const int stage : {5, 20}) AdjustController::instance->LogStageClearFirstTimeSpecific(stage);
    const auto attributed = game.Take("attribution");
    ASSERT_EQ(attributed.size(), 2u);
    EXPECT_THAT(attributed[0].dump(),
                AllOf(HasSubstr(R"("revenue":2.99,"currency":"USD")"), HasSubstr(R"("purcount":"1")")));
    EXPECT_EQ(attributed[1]["event"]["token"], "gn6sy4");
}

TEST_F(Analytics, ReportsWaitForTheServiceAndGoOneAtATime) {
    // Puts the game back to a start where the report service is not ready yet, so both reports
    // have to wait in a queue.
    game.Relaunch();
    UserReportManager::instance->SendReport({.summary = "first", .attachment = {{"log", "text"}}});
    UserReportManager::instance->SendReport({.dimensions = {{"b", "1"}, {"a", "2"}}});
    std::vector<std::string> sent;
    // The frame advances after each check, so round 0 looks before a step has run and must find
    // nothing. Later rounds may find one report at most, and ten of them leave room for both.
    for (int frame = 0; frame < 10; ++frame, game.Step()) {
        const auto reports = game.Take("reports");
        ASSERT_LE(reports.size(), frame == 0 ? 0u : 1u);
        for (const Json& report : reports) sent.push_back(report.dump());
    }
    // The attachments are written even when there are none, while an absent summary or absent
    // dimensions are left out. The dimensions keep the order they were given in, b before a.
    EXPECT_THAT(sent, ElementsAre(R"({"attachments":{"log":"text"},"summary":"first"})",
                                  R"({"attachments":{},"dimensions":{"b":"1","a":"2"}})"));
}

TEST_F(Analytics, AJournalStaysBounded) {
    const Journal journal("large");
    // A hundred entries of a tenth of the capacity each make ten capacities in all, so older
    // entries have to be dropped to stay below the 2.5 allowed here.
    for (int entry = 0; entry < 100; ++entry) journal.Append(std::string(Journal::capacity / 10, 'x'));
    std::uintmax_t total = 0;
    // Adds up the whole folder, so the bound also holds for a journal that spreads over several
    // files.
    for (const auto& file : std::filesystem::directory_iterator(journal.Path().parent_path()))
        total += file.file_size();
    EXPECT_LT(total, 2.5 * Journal::capacity);
}

}  // namespace
}  // namespace redoubt
