#include "battle/dialogs/first_clear_rewards.h"

#include "engine/core/enum_names.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

constexpr float slotSize = 92;

}  // namespace

View FirstClearRewardPresenter::Build() {
    return ItemSlot(Picture().BIND(img), Value({}, TextStyle::Small).BIND(txtAmount), slotSize);
}

void FirstClearRewardPresenter::SetData(const StageConfigItem::FirstClearReward& reward) {
    txtAmount->SetText("x" + std::to_string(reward.count));
    if (const Sprite icon = Sprite::Find("ui-sprite/ability-icon/" + std::string(EnumName(reward.objectIndex))))
        img->SetSprite(icon);
}

View GroupFirstClearRewardPresenter::Build() {
    const GridStyle slots{.cellSize = {slotSize, slotSize}, .gap = {Gap::Tiny, Gap::Tiny}, .centerLastRow = true};
    return Column(Gap::Tiny, Label("uitext_first_clear_reward", TextStyle::Small).Tint(Theme::gold),
                  Grid(slots).BIND(parent));
}

void GroupFirstClearRewardPresenter::SetData(std::span<const StageConfigItem::FirstClearReward> rewards) {
    parent->DestroyChildren();
    for (const auto& reward : rewards) AddItem<FirstClearRewardPresenter>(*parent).SetData(reward);
}

}  // namespace redoubt
