#include "player/models/tower_model.h"

#include "config/config_manager.h"
#include "config/tables/unlock_configs.h"
#include "framework/stream/file_stream.h"

namespace redoubt {

void TowerItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("TowerItem", version, ModelVersion());
    stream.ReadOrWrite(isUnlockRx, lvDamageRx, lvRangeRx, lvFireRateRx);
    if (version >= 2) stream.ReadOrWrite(lvDamageAirRx);
}

void TowerModel::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion(className, version, ModelVersion());
    stream.ReadOrWrite(dTowerItems);
}

void TowerModel::OnModelInitializing() {
    for (const auto* row : ConfigManager::GetConfig<ObjectsUnlockConfig>().GetItemsTowerOwned()) {
        if (const auto [item, isNew] = dTowerItems.try_emplace(row->index); isNew) item->second.isUnlockRx.Set(true);
    }
}

void TowerModel::OnModelLoaded() {
    // A turret that the tables give from the start, but that the save lacks, is owned as a new player's would be.
    OnModelInitializing();
    for (const auto* row : ConfigManager::GetConfig<ObjectsUnlockConfig>().GetItemsTowerNonOwned())
        dTowerItems.try_emplace(row->index);
}

}  // namespace redoubt
