/*
 * Draws items with their amounts, alone or as a grid, and opens the ability popup when one is
 * tapped. The group rebuilds its cells from a map on each SetData, giving every cell its own item
 * size.
 */
#include "widgets/rewards/reward_info.h"

#include "widgets/kit.h"
#include "widgets/rewards/popup_info.h"

namespace redoubt {

View ItemRewardInfoPresenter::Build() {
    // A quarter of the cell, but not below the theme's smallest text: a cell of 140 asks for 35.
    const View amount = Value({}, TextStyle::Heading).TextSize(std::max(Theme::smallestText, size / 4)).BIND(txtAmount);
    const View info = Pressable(Glyph("info", size * 0.3f).Tint(Theme::accent)).Pin(Anchor::TopLeft, {2, -2});
    return Pressable(ItemSlot(Picture().BIND(img), amount, size)).Add(info.BIND(btnInfo)).BIND(btnItem);
}

void ItemRewardInfoPresenter::SetData(const std::string& name, int amount) {
    index = name;
    // Gold loses only its info badge; the cell itself can still be pressed.
    btnInfo->SetActive(name != "gold");
    txtAmount->SetText(CompositeFormat("x{0}", amount));
    img->SetSprite(AssetManager::LoadItemIcon(name));
}

void ItemRewardInfoPresenter::Start() {
    // The name is read at the tap, not here, so SetData may change it later.
    for (const auto& button : {btnInfo, btnItem}) Subscribe(button->onClick, [this] { OpenInfo(); });
}

void ItemRewardInfoPresenter::OpenInfo() const {
    PopupInfo::ShowAbility(index);
}

View GroupRewardInfoPresenter::Build() {
    return Grid(
        {.columns = columns, .cellSize = {itemSize, itemSize}, .gap = {Gap::Small, Gap::Small}, .centerLastRow = true});
}

void GroupRewardInfoPresenter::SetData(const OrderedMap<std::string, int>& rewards) {
    GetNode().DestroyChildren();
    for (const auto& [name, amount] : rewards)
        AddItem<ItemRewardInfoPresenter>(GetNode(), itemSize).SetData(name, amount);
}

}  // namespace redoubt
