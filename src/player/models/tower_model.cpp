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
        dTowerItems[row->index].isUnlockRx.Set(true);
    }
}

void TowerModel::OnModelLoaded() {
    const auto& unlocks = ConfigManager::GetConfig<ObjectsUnlockConfig>();
    for (const auto* row : unlocks.GetItemsTower()) dTowerItems.try_emplace(row->index);
}

}  // namespace redoubt
