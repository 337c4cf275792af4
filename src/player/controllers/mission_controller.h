#pragma once

#include "config/enums/missions.h"
#include "engine/core/observable.h"

#include <string>

namespace redoubt {

struct DailyMissionModelItem;
struct DailyRewardConfigItem;
struct DailyRewardModelItem;
struct MissionConfigItem;
struct MissionRandomModeConfigItem;
struct RandomModeMissionModelItem;

/// Daily missions, the random mode's weekly wave missions and the daily reward calendar. Each reward has a free part
/// and a second one. Claims do not check that they are due: callers ask first.
class MissionController {
public:
    /// Battles count without saving, and call `Save` between waves.
    static void AddProgress(MissionCategoryType category, MissionType mission, int count, bool save);
    static void Save();

    static bool IsCanClaimDailyMission(MissionType mission);
    static bool IsCanClaimDailyMission(const DailyMissionModelItem& record);
    /// Whether any mission has something to claim.
    static bool IsCanClaimAllDailyMission(bool includeWatchAd);
    /// Pays one part and returns its gold; 0 when it was paid before. `isClaimAll` leaves the dialog to the caller.
    static int Claim(const MissionConfigItem& row, bool isClaimAds, bool isClaimAll = false);
    static void ClaimAll(MissionCategoryType category);

    static RandomModeMissionModelItem& GetRandomModeMission(const std::string& indexMission);
    static Observable<bool>& GetClaimRandomMission(const std::string& indexMission, bool isFree);
    /// Whether its wave was reached this week, claimed or not.
    static bool IsCanClaimRandomMission(const MissionRandomModeConfigItem& row);
    /// Marks the part as claimed; the caller grants the reward.
    static void ClaimRandomModeMission(const std::string& indexMission, bool isFree);
    static void ResetRandomMission();

    static DailyRewardModelItem& GetDailyReward(int day);
    /// Today's day of the calendar. It moves on at the first midnight after a claim, so no day is ever skipped.
    static int GetDayReceviedDailyRewardToDay();
    static bool IsCanClaimDailyFreeReward(int day);
    static bool IsCanClaimDailyAdsReward(int day);
    static void ClaimDailyReward(const DailyRewardConfigItem& row, bool isWatchAds);
    /// Claims whichever parts are left.
    static void ClaimDailyReward(const DailyRewardConfigItem& row);
    /// Starts the calendar again once all its days are claimed.
    static void ResetDailyReward();
};

}  // namespace redoubt
