/*
 * Shows a set of rewards as cards in a grid under a ribbon title, and plays the reward sound. The
 * single reward and the map are both turned into a vector, and the vector overload opens the popup
 * and passes the list to SetData.
 */
#include "widgets/rewards/popup_recevied_reward.h"

#include "engine/core/text_tools.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

// The card and the grid cell share this size, so a card fills its cell.
constexpr float slotSize = 220;

}  // namespace

View ItemReceviedRewardPresenter::Build() {
    return ItemSlot(Picture().BIND(image), Value({}, TextStyle::Title).BIND(txtAmout), slotSize)
        .Background("ui/kit/card_amber");
}

void ItemReceviedRewardPresenter::SetData(const ObjectReceviedReward& reward) {
    txtAmout->SetText(std::to_string(reward.amount));
    // For none no icon is loaded, but the amount is still written.
    if (reward.nameItem != NameItem::none) image->SetSprite(AssetManager::LoadItemIcon(EnumName(reward.nameItem)));
}

View PopupReceviedReward::Build() {
    // A short last row is centred: seven rewards make a row of five and two in the middle below.
    const View slots =
        Grid({.columns = 5, .cellSize = {slotSize, slotSize}, .gap = {Gap::Large, Gap::Medium}, .centerLastRow = true});
    return BareDialog(
        Column(Gap::Huge, Rays(1100),
               Ribbon(Label("uitext_reward_received_title", TextStyle::Title).BIND(txtTitle)).MinSize(760, 0),
               slots.BIND(parent).Untouchable(), ButtonRow(Closing(PrimaryButton("menu_ok_btn")).Name("btnClose"))),
        true);
}

void PopupReceviedReward::ShowReceviedReward(const ObjectReceviedReward& reward) {
    ShowReceviedReward(std::vector{reward});
}

void PopupReceviedReward::ShowReceviedReward(const std::vector<ObjectReceviedReward>& rewards) {
    PopupManager::OpenPopup<PopupReceviedReward>().SetData(rewards);
}

void PopupReceviedReward::ShowReceviedReward(const OrderedMap<std::string, int>& rewards) {
    std::vector<ObjectReceviedReward> list;
    // The whole list is converted before the popup opens, so a name that throws leaves nothing
    // half shown.
    for (const auto& [name, amount] : rewards) list.push_back({GetNameItem(name), amount});
    if (!list.empty()) ShowReceviedReward(list);
}

void PopupReceviedReward::SetData(const std::vector<ObjectReceviedReward>& rewards, const std::string& titleKey) {
    if (!Trim(titleKey).empty()) txtTitle->SetKey(titleKey);
    // The old cards go first, so a second call replaces the rewards and does not add to them.
    parent->DestroyChildren();
    for (const ObjectReceviedReward& reward : rewards) AddItem<ItemReceviedRewardPresenter>(*parent).SetData(reward);
    AudioController::PlaySound(AudioKey::reward);
}

}  // namespace redoubt
