/*
 * Keeps the state of daily missions, random mode missions and the daily reward calendar in
 * MissionModel. The IsCan methods weigh stored flags, progress and dates against the config rows;
 * the claim methods set a flag and save, and for daily missions and the calendar they also grant
 * the reward. Random mode and calendar records are added when a lookup misses them, so even a
 * query can change the model. Daily mission claims also go to the analytics, while StatisticModel
 * remembers which achievements were reported.
 */
#include "player/controllers/mission_controller.h"

#include "config/config_manager.h"
#include "config/tables/daily_reward_config.h"
#include "config/tables/mission_configs.h"
#include "engine/core/port.h"
#include "framework/utils/calendar.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/required.h"
#include "player/controllers/reward_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/models/mission_model.h"
#include "player/models/records.h"
#include "player/models/statistic_model.h"
#include "player/ports/analytics.h"
#include "player/ports/dialogs.h"

namespace redoubt {

namespace {

MissionModel& Model() {
    return GetPlayerModel<MissionModel>();
}

auto DailyRows() {
    return ConfigManager::GetConfig<MissionConfig>().GetConfigs(MissionCategoryType::daily_mission);
}

void ShowRewards(std::vector<ObjectReceviedReward> rewards) {
    Port<PlayerDialogsPort>::Get().ShowReceviedReward(std::move(rewards));
}

// The mission for clearing all is left out, as it would otherwise wait for its own claim. Only
// `isClaimed` counts, so an ad part still open does not hold it back.
bool AreAllOtherMissionsClaimed() {
    return std::ranges::all_of(DailyRows(), [](const MissionConfigItem* row) {
        return row->mission == MissionType::clear_all_daily_missions ||
               Model().GetDailyMission(row->mission).isClaimed.Get();
    });
}

/// The achievement is reported once a day, the gold for each part.
void ReportClaim(const MissionConfigItem& row) {
    AnalyticsPort& analytics = Port<AnalyticsPort>::Get();
    auto& statistics = GetPlayerModel<StatisticModel>();
    // One id links the two events of a claim. If the mission's other part is claimed later that
    // day, the achievement is already logged and only the gold event goes out, under a new id.
    const std::string logId = GenerateLogID();
    if (!statistics.IsDailyMissionLogged(row.mission)) {
        analytics.LogEventAchievement(row.category, row.mission, logId);
        statistics.AddDailyMissionLogged(row.mission);
    }
    analytics.LogEventMoney({.delta = row.reward_count, .reason = "DailyMission", .achvId = logId});
}

/// The record of a calendar day, marked as claimed from today.
DailyRewardModelItem& StampDailyReward(int day) {
    DailyRewardModelItem& record = MissionController::GetDailyReward(day);
    // The start of the day is stored, not the moment of the claim, so that differences count
    // calendar days. A claim at 23:50 is one day old at 00:10, not twenty minutes.
    record.dayReceviedReward = StaticUtils::BeginToday(TimeMenuController::UtcNow());
    return record;
}

// Adds the item and returns what the dialog shows. It sets no claim flag; both ClaimDailyReward
// methods do that themselves.
ObjectReceviedReward GrantDailyReward(const DailyRewardConfigItem& row, bool isAdPart) {
    const std::string& item = isAdPart ? row.daily_ads_reward : row.daily_free_reward;
    const int amount = isAdPart ? row.amount_ads_value : row.amount_free_value;
    RewardController::AddItem(item, amount);
    return {GetNameItem(item), amount};
}

}  // namespace

void MissionController::AddProgress(MissionCategoryType category, MissionType mission, int count, bool save) {
    // Other categories count nothing here, yet a save that was asked for still takes place.
    if (category == MissionCategoryType::daily_mission) Increase(Model().GetDailyMission(mission).progress, count);
    if (save) Save();
}

void MissionController::Save() {
    Model().Save();
}

bool MissionController::IsCanClaimDailyMission(MissionType mission) {
    return IsCanClaimDailyMission(Model().GetDailyMission(mission));
}

// A claimed mission is refused first. The mission for clearing all is due once the others are
// claimed, whatever its own progress. The rest are due when progress reaches the row's
// requirement, and equal is enough.
bool MissionController::IsCanClaimDailyMission(const DailyMissionModelItem& record) {
    if (record.isClaimed.Get()) return false;
    if (record.type == MissionType::clear_all_daily_missions) return AreAllOtherMissionsClaimed();
    const auto* row =
        ConfigManager::GetConfig<MissionConfig>().GetConfig(MissionCategoryType::daily_mission, record.type);
    return record.progress.Get() >= Required(row, "daily mission", record.type).GetRequire();
}

bool MissionController::IsCanClaimAllDailyMission(bool includeWatchAd) {
    return std::ranges::any_of(DailyRows(), [&](const MissionConfigItem* row) {
        const DailyMissionModelItem& record = Model().GetDailyMission(row->mission);
        return IsCanClaimDailyMission(record) || (includeWatchAd && record.IsAdPartOpen());
    });
}

int MissionController::Claim(const MissionConfigItem& row, bool isClaimAds, bool isClaimAll) {
    if (row.category != MissionCategoryType::daily_mission) {
        Flip(Model().notifyDailyMission);
        return 0;
    }
    DailyMissionModelItem& record = Model().GetDailyMission(row.mission);
    // Each part has its own flag, so claiming one leaves the other open. Either part pays the
    // row's full `reward_count`.
    Observable<bool>& isClaimed = isClaimAds ? record.isClaimedAds : record.isClaimed;
    if (isClaimed.Get()) return 0;

    // Set before the gold is added, so a second claim of this part, even one started by an
    // observer, finds it paid and returns 0.
    isClaimed.Set(true);
    Flip(Model().notifyDailyMission);
    const int gold = Wrap32(row.reward_count);
    CurrencyController::AddCurrencyGold(row.reward_count);
    if (!isClaimAll) ShowRewards({{NameItem::gold, gold}});
    ReportClaim(row);
    Save();
    // ReportClaim may have marked the achievement in the statistics, which are a separate model
    // and need their own save.
    GetPlayerModel<StatisticModel>().Save();
    Flip(Model().notifyDailyMission);
    return gold;
}

void MissionController::ClaimAll(MissionCategoryType category) {
    if (category != MissionCategoryType::daily_mission) return;
    int gold = 0;
    for (const MissionConfigItem* row : DailyRows()) {
        // Each row is tested as the loop reaches it, so claims made here can make the mission for
        // clearing all due, provided its row comes after theirs. Ad parts are not claimed.
        if (IsCanClaimDailyMission(row->mission)) gold += Claim(*row, false, true);
    }
    // The single claims showed no dialog: 100 and 50 gold appear here together as 150.
    if (gold > 0) ShowRewards({{NameItem::gold, gold}});
}

// Asking for an unknown index adds its record, so the list can grow while a caller is walking it.
RandomModeMissionModelItem& MissionController::GetRandomModeMission(const std::string& indexMission) {
    return FindOrSaveRecord(Model(), Model().randomModeMissions, &RandomModeMissionModelItem::indexMission,
                            indexMission);
}

Observable<bool>& MissionController::GetClaimRandomMission(const std::string& indexMission, bool isFree) {
    RandomModeMissionModelItem& record = GetRandomModeMission(indexMission);
    return isFree ? record.isClaimedFree : record.isClaimedPaid;
}

bool MissionController::IsCanClaimRandomMission(const MissionRandomModeConfigItem& row) {
    return StageController::GetWaveRandomComplete().Get() >= row.mission_count;
}

void MissionController::ClaimRandomModeMission(const std::string& indexMission, bool isFree) {
    GetClaimRandomMission(indexMission, isFree).Set(true);
    Save();
}

void MissionController::ResetRandomMission() {
    // By position: an observer may ask for a record that is not there yet.
    auto& records = Model().randomModeMissions;
    // The size is read again on each turn, so a record added meanwhile is visited too. Only the
    // free part is opened again; `isClaimedPaid` keeps its value.
    for (std::size_t i = 0; i < records.size(); ++i) records[i].isClaimedFree.Set(false);
    Save();
}

DailyRewardModelItem& MissionController::GetDailyReward(int day) {
    return FindOrSaveRecord(Model(), Model().dailyRewardModels, &DailyRewardModelItem::day, day);
}

// Finds the first day whose free part is unclaimed, so the records must be in day order. With days
// 1 to 3 claimed, the answer is 3 while day 3 carries today's stamp and 4 from the next day on.
// The calendar moves on only if the next day already has a record: when all are claimed the answer
// is their number, and for an empty list 0.
int MissionController::GetDayReceviedDailyRewardToDay() {
    const auto& days = Model().dailyRewardModels;
    const auto next = std::ranges::find_if(days, [](const DailyRewardModelItem& day) { return !day.isClaimed.Get(); });
    if (next == days.end()) return static_cast<int>(days.size());
    if (next == days.begin()) return next->day;
    // The day before exists, since the first record was handled above. A clock that was set back
    // gives a negative difference, which also counts as today.
    const bool hasClaimedToday = (TimeMenuController::UtcNow() - std::prev(next)->dayReceviedReward).Days() <= 0;
    return hasClaimedToday ? next->day - 1 : next->day;
}

// After today's claim the current day is still the claimed one, so the flag has to be tested as
// well as the day.
bool MissionController::IsCanClaimDailyFreeReward(int day) {
    return day == GetDayReceviedDailyRewardToDay() && !GetDailyReward(day).isClaimed.Get();
}

// The ad part opens only after the free part of the same day is claimed, and closes when the
// calendar moves on to the next day.
bool MissionController::IsCanClaimDailyAdsReward(int day) {
    if (day != GetDayReceviedDailyRewardToDay()) return false;
    const DailyRewardModelItem& record = GetDailyReward(day);
    return record.isClaimed.Get() && !record.isClaimedAds.Get();
}

void MissionController::ClaimDailyReward(const DailyRewardConfigItem& row, bool isWatchAds) {
    DailyRewardModelItem& record = StampDailyReward(row.day);
    (isWatchAds ? record.isClaimedAds : record.isClaimed).Set(true);
    ShowRewards({GrantDailyReward(row, isWatchAds)});
    Save();
}

void MissionController::ClaimDailyReward(const DailyRewardConfigItem& row) {
    DailyRewardModelItem& record = StampDailyReward(row.day);
    std::vector<ObjectReceviedReward> rewards;
    // Both flags are read here and set only further down, so a part claimed earlier is not granted
    // again.
    if (!record.isClaimed.Get()) rewards.push_back(GrantDailyReward(row, false));
    if (!record.isClaimedAds.Get()) rewards.push_back(GrantDailyReward(row, true));
    ShowRewards(std::move(rewards));
    record.isClaimed.Set(true);
    record.isClaimedAds.Set(true);
    Save();
}

void MissionController::ResetDailyReward() {
    auto& days = Model().dailyRewardModels;
    const auto claimed =
        std::ranges::count_if(days, [](const DailyRewardModelItem& day) { return day.isClaimed.Get(); });
    // Only free parts are counted: with 7 rows the calendar restarts at 7 claimed days, even if ad
    // parts are still open, and at 6 it is left alone.
    if (claimed != std::ssize(ConfigManager::GetConfig<DailyRewardConfig>().listConfigItems)) return;
    // The date stamps stay. With the first day unclaimed again, GetDayReceviedDailyRewardToDay
    // returns it without reading any stamp.
    for (DailyRewardModelItem& day : days) {
        day.isClaimed.Set(false);
        day.isClaimedAds.Set(false);
    }
    Save();
}

}  // namespace redoubt
