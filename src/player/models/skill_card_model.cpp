#include "player/models/skill_card_model.h"

#include "config/config_manager.h"
#include "config/tables/skill_card_configs.h"
#include "framework/stream/file_stream.h"

namespace redoubt {

void SkillCardItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("SkillCardItem", version, ModelVersion());
    stream.ReadOrWrite(isUnlockRx, lvRx);
}

void SkillCardModel::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion(className, version, ModelVersion());
    stream.ReadOrWrite(dSkillCardItems);
}

void SkillCardModel::OnModelInitializing() {
    for (const auto* row : ConfigManager::GetConfig<SkillCardConfig>().GetItemsSkillCardOwned()) {
        if (const auto [item, isNew] = dSkillCardItems.try_emplace(row->index); isNew)
            item->second.isUnlockRx.Set(true);
    }
}

void SkillCardModel::OnModelLoaded() {
    // A card that the tables give from the start, but that the save lacks, is owned as a new player's would be.
    OnModelInitializing();
    for (const auto* row : ConfigManager::GetConfig<SkillCardConfig>().GetItemsSkillCardNonOwned())
        dSkillCardItems.try_emplace(row->index);
}

}  // namespace redoubt
