/*
 * Compares the clock with the boundaries stored in `TimeModel`, runs the resets that are due and
 * then moves each boundary on. The reset comes before the move, so one that throws leaves its
 * boundary in place and is tried again at the next tick. The exception also ends that tick, so the
 * boundaries after it wait as well.
 */
#include "player/controllers/game_loop_controller.h"

#include "config/config_manager.h"
#include "config/tables/mission_configs.h"
#include "engine/core/stream.h"
#include "framework/utils/calendar.h"
#include "player/controllers/mission_controller.h"
#include "player/controllers/shop_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/models/mission_model.h"
#include "player/models/records.h"
#include "player/models/shop_model.h"
#include "player/models/statistic_model.h"
#include "player/models/time_model.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {

namespace {

void ResetDailyMissions() {
    auto& missions = GetPlayerModel<MissionModel>();
    for (const auto* row : ConfigManager::GetConfig<MissionConfig>().GetConfigs(MissionCategoryType::daily_mission)) {
        DailyMissionModelItem& record = missions.GetDailyMission(row->mission);
        record.progress.Set(0);
        record.isClaimed.Set(false);
        record.isClaimedAds.Set(false);
    }
    GetPlayerModel<StatisticModel>().dailyMissionCompletedAndLoggeds.clear();
    // Must follow the loop, which would otherwise wipe the login progress. The player is already
    // in the game, so the new day's login counts straight away.
    MissionController::AddProgress(MissionCategoryType::daily_mission, MissionType::login_daily, 1, true);
}

// `days` may be negative, which is how a failed save is undone. Packages without a current round
// are passed over.
void OpenPackageDays(int days) {
    for (ShopAccountSpecialDailyItem& package : ShopController::GetShopAccountSpecialDailyItems()) {
        if (auto* round = ShopController::GetShopDetailAccountSpecialDailyItem(package))
            Increase(round->maxDaysCanRecevie, days);
    }
}

void CountLoginDay() {
    auto& statistics = GetPlayerModel<StatisticModel>();
    Increase(statistics.loginDayCount, 1);
    statistics.Save();
}

}  // namespace

void GameLoopController::Start() {
    Subscribe(Interval(1), [this] { Run(); });
}

void GameLoopController::Run() {
    if (!PlayerModelManager::IsLoaded()) return;

    // Read once, so that all the boundaries are judged against the same moment.
    const DateTime now = TimeMenuController::UtcNow();
    auto& time = GetPlayerModel<TimeModel>();
    // A default `DateTime` marks a boundary that was never set. A new player's day and week then
    // only get their boundaries, with no reset.
    const auto wasSet = [](DateTime boundary) { return boundary != DateTime(); };
    const auto moveOn = [&](DateTime& boundary, DateTime next) {
        boundary = next;
        time.Save();
    };

    if (now >= time.nextDayReset) {
        if (wasSet(time.nextDayReset)) ResetDaily();
        // Worked out from now and not from the old boundary: after five days away, one reset runs
        // and the boundary lands on the coming midnight.
        moveOn(time.nextDayReset, StaticUtils::NextDay(now));
    }
    if (now >= time.nextWeekReset) {
        if (wasSet(time.nextWeekReset)) ResetWeekly();
        moveOn(time.nextWeekReset, StaticUtils::NextWeek(now));
    }
    if (now >= time.nextMonthReset) moveOn(time.nextMonthReset, StaticUtils::NextMonth(now));
    // There is no `wasSet` test here, so the first check of a new player already signals a minute.
    if (now >= time.nextMinuteReset) {
        ResetMinute();
        moveOn(time.nextMinuteReset, StaticUtils::NextMinute(now));
    }
}

void GameLoopController::ResetDaily() {
    isResetingDaily = true;
    try {
        ResetDailyAccountSpecialItem();
        MissionController::ResetDailyReward();
        ResetDailyMissions();
        ShopController::ResetDailyShop();
        CountLoginDay();
    } catch (...) {
        // A save that failed midway must not leave the badges deaf for the rest of the run.
        isResetingDaily = false;
        throw;
    }
    isResetingDaily = false;
    // Comes after the flag is lowered, so observers of the new day no longer see a reset in
    // progress.
    Flip(notifyChangedDay);
}

void GameLoopController::ResetWeekly() {
    MissionController::ResetRandomMission();
    StageController::ResetWaveRandomMode();
}

void GameLoopController::ResetMinute() {
    Flip(notifyChangedMinutes);
}

void GameLoopController::ResetDailyAccountSpecialItem() {
    OpenPackageDays(1);
    try {
        GetPlayerModel<ShopModel>().Save();
    } catch (...) {
        // The next tick tries again, and must not open a second day.
        OpenPackageDays(-1);
        // Passed on so that `Run` does not move the day boundary.
        throw;
    }
}

}  // namespace redoubt
