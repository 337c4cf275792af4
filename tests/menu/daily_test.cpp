/*
 * Plays the daily missions and the reward calendar in a running game, tapping buttons by name and
 * comparing the gold gained with the config tables. The fixture prepares the saves before the menu
 * is built. Progress goes straight into the controllers while claims go through the dialogs, so
 * the tests check that the two agree. Restarts then show what survives and what a later day
 * changes.
 */
#include <gmock/gmock.h>

#include "config/tables/daily_reward_config.h"
#include "config/tables/general_config.h"
#include "config/tables/mission_configs.h"
#include "menu/hub_game.h"
#include "player/controllers/mission_controller.h"
#include "player/controllers/tutorial_controller.h"
#include "player/models/mission_model.h"
#include "widgets/rewards/popup_recevied_reward.h"

namespace redoubt {
namespace {

constexpr double secondsPerDay = 24 * 60 * 60;

struct Daily : testing::Test {
    /// Taps, puts away the reward's dialog, and gives the gold gained.
    std::int64_t Claim(std::string_view button) {
        // Read before the tap, so that the difference covers everything granted until the dialog
        // is gone.
        const std::int64_t before = CurrencyController::GetCurrencyGold();
        game.Tap(button);
        game.Tap("PopupReceviedReward/btnClose");
        game.UntilGone("PopupReceviedReward");
        return CurrencyController::GetCurrencyGold() - before;
    }

    /// Comes back later, and puts away whatever greets the player.
    void Restart(double secondsLater) {
        game.Restart(secondsLater);
        game.UntilScene(SceneName::menu);
        game.Wait(1);
        // Greetings can follow one another, so the count is read again after each Escape. The loop
        // ends only at zero, so whatever opens here must close on Escape.
        while (PopupManager::countListPopupOpen() > 0) {
            game.PressKey("Escape");
            game.Wait(1);
        }
    }

    // The lookup is dereferenced unchecked, so the index must be in the table.
    static const MissionConfigItem& Mission(std::string_view index) {
        return *ConfigManager::GetConfig<MissionConfig>().GetConfig(index);
    }
    static void Advance(const MissionConfigItem& row, int count) {
        MissionController::AddProgress(row.category, row.mission, count, true);
    }

    // The lambda runs once, just before the menu is first built. ReachStage clears what lies
    // before its stage, so the + 1 makes the required stage itself a cleared one.
    HubGame game{[] {
        TutorialController::SetDoneTutorial(GameModeType::normal);
        ReachStage(ConfigManager::GetConfig<GeneralConfig>().stage_clear_daily_reward() + 1);
    }};
};

TEST_F(Daily, AMissionPaysTwiceOnceItIsDoneAndStaysClaimed) {
    // Changes the table itself, so that the texts below can count on a goal of 5.
    Edit(&Mission("defeat_house")).play_count = 5;
    const std::int64_t reward = Mission("defeat_house").reward_count;
    Advance(Mission("defeat_house"), 3);
    game.Tap("btnMission");
    game.Tap("defeat_house/btnReceive");
    game.Expect("Not finished yet");
    EXPECT_EQ(game.TextOf("defeat_house/txtProgress"), "3/5");

    Advance(Mission("defeat_house"), 4);
    // Progress adds up and is not capped at the goal: 3 + 4 shows as 7/5.
    EXPECT_EQ(game.TextOf("defeat_house/txtProgress"), "7/5");
    bool isShownBeforeGranted = false;
    const Subscription grants = CurrencyController::GetCurrencyGoldRx().Subscribe(
        [&](std::int64_t) { isShownBeforeGranted |= PopupManager::GetPopup<PopupReceviedReward>() != nullptr; });
    EXPECT_EQ(Claim("defeat_house/btnReceive"), reward);
    EXPECT_EQ(Claim("defeat_house/btnWatchAds"), reward);
    EXPECT_FALSE(isShownBeforeGranted) << "the reward is shown once it is granted";
    EXPECT_THAT(game.OverflowingTexts(), testing::IsEmpty());

    Restart(60);
    game.Tap("btnMission");
    game.Until("defeat_house/objLock");
    EXPECT_FALSE(game.IsShown("defeat_house/btnWatchAds") || game.IsShown("defeat_house/btnReceive"));
}

TEST_F(Daily, ClaimingAllTakesTheFreePartsAndSoFinishesTheLastMission) {
    std::int64_t total = 0;
    // Counts each reward once, although a mission can pay twice, because claiming all leaves the
    // ads parts.
    for (const auto& row : ConfigManager::GetConfig<MissionConfig>().GetConfigs()) {
        EXPECT_EQ(row.reward_item, "gold") << "missions pay nothing else";
        total += row.reward_count;
        // The last mission is left out because finishing the others is what advances it.
        if (row.mission != MissionType::clear_all_daily_missions) Advance(row, row.GetRequire());
    }
    game.Tap("btnMission");
    game.Step();
    EXPECT_EQ(game.TextOf("clear_all_daily_missions/txtProgress"), "0/1");
    std::int64_t paid = Claim("btnReceiveAll");
    EXPECT_EQ(game.TextOf("clear_all_daily_missions/txtProgress"), "1/1");
    // A btnReceive still on show means the last mission was not paid in the first round. One round
    // or two, the sum must be the same.
    if (game.IsShown("btnReceive")) paid += Claim("btnReceiveAll");
    EXPECT_EQ(paid, total);
    game.Tap("btnReceiveAll");
    game.Expect("nothing to claim");
}

TEST_F(Daily, TheCalendarPaysTodaysPartsInTurnAndMovesOnByOneDay) {
    const auto& first = *ConfigManager::GetConfig<DailyRewardConfig>().GetDailyRewardConfig(1);
    game.Tap("btnDailyReward");
    game.Tap("day1/freePart/btnInfo");
    EXPECT_FALSE(game.IsShown("PopupInfo")) << "gold needs no explaining";
    game.Tap("day2/freePart/btnInfo");
    game.Tap("PopupInfo/btnClose");

    // The parts open in turn: one button at first, and the ads part is claimed after the free one.
    EXPECT_EQ(game.FindAll("btnClaim").size(), 1u);
    EXPECT_EQ(Claim("day1/freePart/btnClaim"), first.amount_free_value);
    EXPECT_EQ(Claim("day1/adsPart/btnClaim"), first.amount_ads_value);
    EXPECT_THAT(game.OverflowingTexts(), testing::IsEmpty());

    Restart(60);
    game.Tap("btnDailyReward");
    game.Until("day1/adsPart/layoutClaimed");
    EXPECT_FALSE(game.IsShown("btnClaim"));

    // Seven days away move the calendar from day 1 to day 2, not to day 8.
    Restart(7 * secondsPerDay);
    game.Tap("btnDailyReward");
    game.Until("day2/freePart/btnClaim");
    EXPECT_FALSE(game.IsShown("day7/layoutNextDay"));
}

TEST_F(Daily, ACalendarLongerThanItsDialogOpensOnToday) {
    constexpr int days = 28, today = 16;
    auto& rows = ConfigManager::GetConfig<DailyRewardConfig>().listConfigItems;
    // The added rows are copies of day 1, so the loop below numbers them all from 1 to 28.
    rows.resize(days, rows.front());
    for (int day = 1; auto& row : rows) row.day = day++;
    // Loaded again once the table has grown, and before the days are marked, so that the model
    // meets the new rows.
    GetPlayerModel<MissionModel>().OnModelLoaded();
    // Claiming days 1 to 15 makes 16 the day to claim.
    for (int day = 1; day < today; ++day) MissionController::GetDailyReward(day).isClaimed.Set(true);

    game.Tap("btnDailyReward");
    game.Wait(0.5);
    EXPECT_TRUE(game.CanTap("day16/freePart/btnClaim"));
    EXPECT_LT(game.CenterOf("day16").x, 400);
}

}  // namespace
}  // namespace redoubt
