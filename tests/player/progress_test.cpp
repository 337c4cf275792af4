/*
 * Plays a new player's Wednesday and Thursday through the controllers, then starts the game again
 * on the following Monday and checks what came back from disk. Each step notes its effect on the
 * gold, and two totals check the sum. The fixture owns the clock and the data folder, so whatever
 * is still there after Restart() has been through the saves. Monday is also a new day and a new
 * week, so the checks cover the resets as well as the stored progress.
 */
#include "config/config_manager.h"
#include "config/tables/daily_reward_config.h"
#include "config/tables/mission_configs.h"
#include "player/controllers/mission_controller.h"
#include "player/controllers/reward_controller.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/tower_controller.h"
#include "player/controllers/upgrade_controller.h"
#include "player/models/statistic_model.h"
#include "player/models/time_model.h"
#include "player/player_fixture.h"

namespace redoubt {
namespace {

using Progress = PlayerTest;
using enum ObjectIndex;

constexpr ObjectType gun = ObjectType::machine_gun_tower;
constexpr SkillCardIndex firstCard = SkillCardIndex::machine_gun_increase_attack;

void ClaimLoginMission() {
    MissionController::Claim(*ConfigManager::GetConfig<MissionConfig>().GetConfig(MissionCategoryType::daily_mission,
                                                                                  MissionType::login_daily),
                             false);
}

void ClaimTodaysReward() {
    // The day comes from the player's own progress, so it gives 1 on Wednesday and 2 on Thursday.
    const int today = MissionController::GetDayReceviedDailyRewardToDay();
    MissionController::ClaimDailyReward(*ConfigManager::GetConfig<DailyRewardConfig>().GetDailyRewardConfig(today),
                                        false);
}

// From Wednesday noon to the next Monday, with the game closed over the weekend.
TEST_F(Progress, AWeekOfPlayIsAllThereWhenTheGameStartsAgain) {
    RewardController::AddItems({{"gold", 500}, {"gas", 3}});                  // 1000 + 500
    ClaimLoginMission();                                                      // + 10
    ClaimTodaysReward();                                                      // + 50 on day 1
    UpgradeController::Upgrade(gun, machine_gun_01, UpgradeType::damage, 1);  // - 100
    UpgradeController::Upgrade(gun, machine_gun_02, UpgradeType::none, 1);    // - 500
    StageController::UnlockStage(3, true);
    SkillCardController::UnlockSkillCard(firstCard);  // - 300 and 2 stars
    StageController::SetWaveRandomMode(12);
    // 1000 + 500 + 10 + 50 - 100 - 500 - 300 = 660. The three purchases make up the 900 of
    // goldUsed below.
    EXPECT_EQ(Gold(), 660);

    PassHours(12);        // Thursday, 00:00.
    ClaimLoginMission();  // + 10
    ClaimTodaysReward();  // + 100 on day 2
    StageController::SetWaveRandomMode(20);

    Restart(4 * 24);  // Monday, 00:00: a new week.
    // A second start with no time passed: what the first one reset must have been saved and must
    // not be done again, or loginDayCount would exceed 3.
    Restart();
    EXPECT_EQ(Gold(), 770);
    EXPECT_EQ(Stock(AbilityIndex::gas), 3);
    EXPECT_EQ(UpgradeController::GetLevelUpgrade(gun, machine_gun_01, UpgradeType::damage), 1);
    EXPECT_TRUE(TowerController::IsUnlockTower(machine_gun_02));
    EXPECT_FALSE(TowerController::IsUnlockTower(machine_gun_03));
    EXPECT_TRUE(StageController::IsUnlockLastStage(3));
    EXPECT_EQ(SkillCardController::GetSkillCardLevel(firstCard), 1);
    EXPECT_EQ(Stars(), 6 - 2);
    EXPECT_EQ(GetPlayerModel<StatisticModel>().loginDayCount.Get(), 3);
    EXPECT_EQ(GetPlayerModel<StatisticModel>().goldUsed.Get(), 900);
    EXPECT_TRUE(MissionController::IsCanClaimDailyMission(MissionType::login_daily));
    // Two rewards were claimed, so day 3 is next; the days missed do not move the calendar on.
    EXPECT_EQ(MissionController::GetDayReceviedDailyRewardToDay(), 3);
    EXPECT_TRUE(MissionController::IsCanClaimDailyFreeReward(3));
    EXPECT_EQ(StageController::GetWaveRandomComplete().Get(), 0);
    EXPECT_EQ(GetPlayerModel<TimeModel>().nextDayReset, DateTime(2027, 1, 12));
    EXPECT_EQ(GetPlayerModel<TimeModel>().nextWeekReset, DateTime(2027, 1, 18));
}

}  // namespace
}  // namespace redoubt
