/*
 * Streams both kinds of mission row and picks missions by category. Each ReadOrWrite serves both
 * directions, so its argument order is the order of the stored fields.
 */
#include "config/tables/mission_configs.h"

namespace redoubt {

void MissionConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, category, mission, play_count, play_time, reset_cycle, reward_item, reward_count);
}

const MissionConfigItem* MissionConfig::GetConfig(MissionCategoryType category, MissionType mission) const {
    // Category and mission must both match, since either alone may fit several rows.
    return First([&](const MissionConfigItem& row) { return row.category == category && row.mission == mission; });
}

MissionConfig::Rows MissionConfig::GetConfigs(MissionCategoryType category) const {
    return All([category](const MissionConfigItem& row) { return row.category == category; });
}

void MissionRandomModeConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, mission, mission_count, free_reward_item, free_reward_item_count, paid_reward_item,
                       paid_reward_item_count);
}

}  // namespace redoubt
