/*
 * Fills a captioned grid with one slot for each reward. The group hands every reward to a new
 * slot, which writes the count and looks up the icon by the name of the reward's enum value.
 */
#include "battle/dialogs/first_clear_rewards.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

constexpr float slotSize = 92;

}  // namespace

View FirstClearRewardPresenter::Build() {
    return ItemSlot(Picture().BIND(img), Value({}, TextStyle::Small).BIND(txtAmount), slotSize);
}

void FirstClearRewardPresenter::SetData(const StageConfigItem::FirstClearReward& reward) {
    // Written before the icon is loaded, so the count shows even if that load throws. A count of 3
    // reads "x3".
    txtAmount->SetText("x" + std::to_string(reward.count));
    // A reward without an icon keeps an empty slot; the missing picture is only logged.
    try {
        img->SetSprite(AssetManager::LoadAbilityIcon(EnumName(reward.objectIndex)));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

View GroupFirstClearRewardPresenter::Build() {
    const GridStyle slots{.cellSize = {slotSize, slotSize}, .gap = {Gap::Tiny, Gap::Tiny}, .centerLastRow = true};
    return Column(Gap::Tiny, Label("uitext_first_clear_reward", TextStyle::Small).Tint(Theme::gold),
                  Grid(slots).BIND(parent));
}

void GroupFirstClearRewardPresenter::SetData(std::span<const StageConfigItem::FirstClearReward> rewards) {
    // The old slots go first, so a second call replaces the rewards instead of adding to them.
    parent->DestroyChildren();
    for (const auto& reward : rewards) AddItem<FirstClearRewardPresenter>(*parent).SetData(reward);
}

}  // namespace redoubt
