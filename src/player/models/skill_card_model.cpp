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
        dSkillCardItems[row->index].isUnlockRx.Set(true);
    }
}

void SkillCardModel::OnModelLoaded() {
    const auto& cards = ConfigManager::GetConfig<SkillCardConfig>();
    for (const auto* row : cards.GetAllSkillCard()) dSkillCardItems.try_emplace(row->index);
}

}  // namespace redoubt
