#pragma once

#include "config/enums/missions.h"
#include "engine/core/date_time.h"
#include "player/models/base_player_model.h"

#include <deque>
#include <string>

namespace redoubt {

/// Today's state of one daily mission.
struct DailyMissionModelItem {
    MissionType type{};
    Observable<int> progress;
    Observable<bool> isClaimed;
    Observable<bool> isClaimedAds;

    /// The part behind an ad follows the free one.
    bool IsAdPartOpen() const { return isClaimed.Get() && !isClaimedAds.Get(); }

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(DailyMissionModelItem, (), (type, progress, isClaimed, isClaimedAds))

/// This week's claims on one wave mission of the random mode.
struct RandomModeMissionModelItem {
    std::string indexMission;
    Observable<bool> isClaimedFree;
    Observable<bool> isClaimedPaid;  ///< Not stored: no screen pays this part.

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(RandomModeMissionModelItem, (), (indexMission, isClaimedFree))

/// One day of the reward calendar.
struct DailyRewardModelItem {
    int day = 0;
    Observable<bool> isClaimed;
    Observable<bool> isClaimedAds;
    DateTime dayReceviedReward;  ///< The start of the UTC day of its last claim.

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(DailyRewardModelItem, (), (day, isClaimed, isClaimedAds, dayReceviedReward))

/// Missions and the reward calendar.
class MissionModel final : public BasePlayerModel {
public:
    static constexpr std::string_view className = "MissionModel";

    std::deque<DailyMissionModelItem> dailyMissions;
    std::deque<RandomModeMissionModelItem> randomModeMissions;
    std::deque<DailyRewardModelItem> dailyRewardModels;
    Observable<bool> notifyDailyMission;  ///< Flips when a daily mission is claimed. Not stored.

    /// Adds the record when it is missing.
    DailyMissionModelItem& GetDailyMission(MissionType type);

    int ModelVersion() const override { return 3; }
    void ReadOrWrite(IFileStream& stream, int version) override;
    void OnModelInitializing() override;
    void OnModelLoaded() override;
};
BOOST_DESCRIBE_STRUCT(MissionModel, (), (dailyMissions, randomModeMissions, dailyRewardModels))

}  // namespace redoubt
