#include "battle/dialogs/first_clear_rewards.h"

#include "engine/core/enum_names.h"
#include "widgets/kit.h"

namespace redoubt {

View FirstClearRewardPresenter::Build() {
    return ItemSlot(Picture().BIND(img), Value({}, TextStyle::Small).BIND(txtAmount), 96);
}

void FirstClearRewardPresenter::SetData(const StageConfigItem::FirstClearReward& reward) {
    txtAmount->SetText("x" + std::to_string(reward.count));
    if (const Sprite icon = Sprite::Find("ui-sprite/ability-icon/" + std::string(EnumName(reward.objectIndex))))
        img->SetSprite(icon);
}

View GroupFirstClearRewardPresenter::Build() {
    return Row(Gap::Medium, Label("uitext_first_clear_reward", TextStyle::Small).Tint(Theme::gold).Wrapped(),
               Row(Gap::Tiny).BIND(parent))
        .Centered();
}

void GroupFirstClearRewardPresenter::SetData(std::span<const StageConfigItem::FirstClearReward> rewards) {
    parent->DestroyChildren();
    for (const auto& reward : rewards) AddItem<FirstClearRewardPresenter>(*parent).SetData(reward);
}

}  // namespace redoubt
