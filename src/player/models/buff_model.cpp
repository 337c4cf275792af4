/*
 * Stores the ad buffs and gives a new player the configured daily ad limit.
 */
#include "player/models/buff_model.h"

#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "framework/stream/file_stream.h"

namespace redoubt {

void AdBuffModelItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("AdBuffModelItem", version, ModelVersion());
    stream.ReadOrWrite(count, limitCount);
}

void BuffModel::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion(className, version, ModelVersion());
    stream.ReadOrWrite(dicAdBuff, combatSpeedCount);
}

void BuffModel::OnModelInitializing() {
    constexpr AdBuffType gold = AdBuffType::buff_gold_kill_object;
    // Only the gold buff gets a record here, which GetAdBuff adds. The limit comes from
    // GeneralConfig, so that table must be available before a new player's model is set up.
    GetAdBuff(gold).limitCount.Set(ConfigManager::GetConfig<GeneralConfig>().GetAdBuffDailyLimit(gold));
}

}  // namespace redoubt
