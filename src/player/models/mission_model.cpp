/*
 * Saves daily missions, random-mode claims and the reward calendar, and fills in records that a
 * new or older save lacks.
 */
#include "player/models/mission_model.h"

#include "config/config_manager.h"
#include "config/tables/daily_reward_config.h"
#include "framework/stream/file_stream.h"
#include "player/models/records.h"

namespace redoubt {

void DailyMissionModelItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("DailyMissionModelItem", version, ModelVersion());
    stream.ReadOrWrite(type, progress, isClaimed, isClaimedAds);
}

void RandomModeMissionModelItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("RandomModeMissionModelItem", version, ModelVersion());
    stream.ReadOrWrite(indexMission, isClaimedFree);
}

void DailyRewardModelItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("DailyRewardModelItem", version, ModelVersion());
    stream.ReadOrWrite(day, isClaimed, isClaimedAds, dayReceviedReward);
}

// The returned reference points into the deque: appending more missions keeps it valid, but
// erasing or reloading them may not.
DailyMissionModelItem& MissionModel::GetDailyMission(MissionType type) {
    return FindOrAddRecord(dailyMissions, &DailyMissionModelItem::type, type);
}

void MissionModel::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion(className, version, ModelVersion());
    stream.ReadOrWrite(dailyMissions);
    if (version >= 2) stream.ReadOrWrite(randomModeMissions);
    if (version >= 3) stream.ReadOrWrite(dailyRewardModels);
}

void MissionModel::OnModelInitializing() {
    // Adds the login mission's record if it is missing and counts the first login as one step.
    GetDailyMission(MissionType::login_daily).progress.Set(1);
}

void MissionModel::OnModelLoaded() {
    // New days are numbered from the record count: with 7 configured rows and 5 stored days, the
    // loop adds days 6 and 7. Surplus records stay when the table shrinks.
    const std::size_t days = ConfigManager::GetConfig<DailyRewardConfig>().listConfigItems.size();
    while (dailyRewardModels.size() < days) {
        AddRecord(dailyRewardModels, &DailyRewardModelItem::day, static_cast<int>(dailyRewardModels.size()) + 1);
    }
}

}  // namespace redoubt
