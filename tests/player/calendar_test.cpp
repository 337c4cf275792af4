/*
 * Moves the clock through hours, days and weeks and checks which missions, rewards, shop limits
 * and wave records survive or reset. PassHours moves time within one run, while Restart builds the
 * engine again over the same data folder, so values read after it have been through storage. The
 * first run starts on Wednesday 6 January 2027 at 12:00, and the expected dates all follow from
 * that.
 */
#include "config/config_manager.h"
#include "config/tables/daily_reward_config.h"
#include "config/tables/mission_configs.h"
#include "player/controllers/game_loop_controller.h"
#include "player/controllers/mission_controller.h"
#include "player/controllers/shop_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/models/statistic_model.h"
#include "player/models/time_model.h"
#include "player/player_fixture.h"

namespace redoubt {
namespace {

using Calendar = PlayerTest;
using testing::ElementsAre;

constexpr auto daily = MissionCategoryType::daily_mission;

// The lookup result is dereferenced unchecked, so the type must have a row in the daily table.
const MissionConfigItem& Mission(MissionType type) {
    return *ConfigManager::GetConfig<MissionConfig>().GetConfig(daily, type);
}

const DailyRewardConfigItem& Day(int day) {
    return *ConfigManager::GetConfig<DailyRewardConfig>().GetDailyRewardConfig(day);
}

int Today() {
    return MissionController::GetDayReceviedDailyRewardToDay();
}

int LoginDays() {
    return GetPlayerModel<StatisticModel>().loginDayCount.Get();
}

TEST_F(Calendar, TheClockPrefersTheServersTime) {
    // Loading runs the engine for 1.1 seconds, which takes noon to 12:00:01.
    EXPECT_EQ(TimeMenuController::UtcNow().ToString("s"), "2027-01-06T12:00:01");
    TimeMenuController::SetTimeFromAPI(DateTime(2027, 3, 1));
    TimeMenuController::AddTime(60);
    engine->RunFor(2.5);
    EXPECT_EQ(TimeMenuController::UtcNow().ToString("s"), "2027-03-01T01:00:02");
    // AddTime counts in minutes, so the 60 added above shift UtcNow by an hour. This clock leaves
    // them out and shows only the 2.5 seconds that ran since the server's midnight.
    EXPECT_EQ(TimeMenuController::UtcNowNoCheatTime().ToString("s"), "2027-03-01T00:00:02");
}

TEST_F(Calendar, EachPartOfAMissionPaysOnce) {
    const MissionConfigItem& login = Mission(MissionType::login_daily);
    EXPECT_EQ(MissionController::Claim(login, false), 10);
    // A repeated claim pays 0 and records no event, so the list below holds one mission event and
    // two payments.
    EXPECT_EQ(MissionController::Claim(login, false), 0);
    EXPECT_FALSE(MissionController::IsCanClaimAllDailyMission(false));
    EXPECT_TRUE(MissionController::IsCanClaimAllDailyMission(true));
    EXPECT_EQ(MissionController::Claim(login, true), 10);
    EXPECT_THAT(analytics->events, ElementsAre("login_daily", "DailyMission +10 free", "DailyMission +10 free"));

    Restart();
    // Restart fills the tables again, so the row is looked up anew instead of reusing login.
    EXPECT_EQ(MissionController::Claim(Mission(MissionType::login_daily), true), 0);
    EXPECT_EQ(Gold(), 1020);
}

TEST_F(Calendar, MinutesOnlineCountAndClaimingAllIncludesTheBonus) {
    engine->RunFor(60);
    EXPECT_FALSE(MissionController::IsCanClaimDailyMission(MissionType::stay_connected));
    engine->RunFor(60);
    EXPECT_FALSE(MissionController::IsCanClaimDailyMission(MissionType::clear_all_daily_missions));
    MissionController::ClaimAll(daily);
    MissionController::ClaimAll(daily);
    // One dialog with one entry: the first ClaimAll adds everything up to 130 gold, and the second
    // finds nothing left and shows no dialog.
    EXPECT_THAT(dialogs->rewards, ElementsAre(ElementsAre(ObjectReceviedReward{NameItem::gold, 130})));
}

TEST_F(Calendar, TheRewardDayMovesOnAtMidnightAndStartsAgainAfterTheLast) {
    EXPECT_FALSE(MissionController::IsCanClaimDailyAdsReward(1));
    MissionController::ClaimDailyReward(Day(1), false);
    // Noon plus 11 hours is 23:00, still day 1; the extra hour below crosses midnight and opens
    // day 2.
    PassHours(11);
    EXPECT_EQ(Today(), 1);
    EXPECT_TRUE(MissionController::IsCanClaimDailyAdsReward(1));
    EXPECT_FALSE(MissionController::IsCanClaimDailyFreeReward(2));
    PassHours(1);
    EXPECT_TRUE(MissionController::IsCanClaimDailyFreeReward(2));
    MissionController::ClaimDailyReward(Day(2));

    Restart(10 * 24);
    // Ten days away do not skip rewards: after day 2 comes day 3, and it stays the current day
    // until the next midnight even when fully claimed.
    EXPECT_EQ(Today(), 3);
    MissionController::ClaimDailyReward(Day(3), false);
    // The free half is already paid, so this call brings only the 3 gas checked below.
    MissionController::ClaimDailyReward(Day(3));
    EXPECT_THAT(dialogs->rewards.back(), ElementsAre(ObjectReceviedReward{NameItem::gas, 3}));
    EXPECT_EQ(Today(), 3);
    PassHours(24);
    EXPECT_TRUE(MissionController::IsCanClaimDailyFreeReward(1));
    EXPECT_EQ(Gold(), 1300);
    EXPECT_EQ(Stock(AbilityIndex::gas), 5);
}

TEST_F(Calendar, DaysAndWeeksResetOnceHoweverLongTheGameWasClosed) {
    MissionController::ClaimAll(daily);
    ShopController::DeseaseAmountCanBuy("gold_ad", 2);
    StageController::SetWaveRandomMode(12);
    // A worse result must not replace the best: wave 12 is still expected after this 3.
    StageController::SetWaveRandomMode(3);
    MissionController::ClaimRandomModeMission("wave_10", true);

    // 23:00 on the same Wednesday, so nothing resets and the login count stays at 1.
    Restart(11);
    EXPECT_EQ(LoginDays(), 1);
    EXPECT_FALSE(MissionController::IsCanClaimDailyMission(MissionType::login_daily));
    EXPECT_FALSE(ShopController::IsCanBuyItemDaily("gold_ad"));

    Restart(4 * 24);  // Sunday, 23:00.
    Restart();
    // Four days away count as one login, and the second start on that Sunday adds none.
    EXPECT_EQ(LoginDays(), 2);
    EXPECT_TRUE(MissionController::IsCanClaimDailyMission(MissionType::login_daily));
    EXPECT_FALSE(GetPlayerModel<StatisticModel>().IsDailyMissionLogged(MissionType::login_daily));
    EXPECT_EQ(ShopController::GetAmountCanBuyDailyItem("gold_ad").Get(), 2);
    EXPECT_EQ(StageController::GetWaveRandomComplete().Get(), 12);
    EXPECT_TRUE(MissionController::GetClaimRandomMission("wave_10", true).Get());

    // Crosses into Monday 11 January, which clears the weekly wave record and claims; the
    // following reset is then due on Monday the 18th.
    PassHours(1);
    EXPECT_TRUE(GameLoopController::instance->notifyChangedDay.Get());
    Restart();
    EXPECT_EQ(LoginDays(), 3);
    EXPECT_EQ(StageController::GetWaveRandomComplete().Get(), 0);
    EXPECT_FALSE(MissionController::GetClaimRandomMission("wave_10", true).Get());
    EXPECT_EQ(GetPlayerModel<TimeModel>().nextWeekReset, DateTime(2027, 1, 18));
}

}  // namespace
}  // namespace redoubt
