/*
 * Offers the event's packages side by side and sells them through the store. ShowPopup decides
 * whether the dialog opens, and Start then adds a card for each offer in the config. A press on a
 * card just starts the purchase. The result comes back through the bought count in the player's
 * record, which updates the card's limit text and its sold-out cover.
 */
#include "menu/events/popup_black_friday_offer.h"

#include "config/config_manager.h"
#include "config/tables/event_configs.h"
#include "menu/events/reddot_black_friday_presenter.h"
#include "menu/shop/shop_views.h"
#include "online/vendors/in_app_store.h"
#include "player/controllers/event_controller.h"
#include "player/controllers/required.h"
#include "player/models/event_models.h"
#include "widgets/rewards/reward_info.h"

namespace redoubt {

namespace {

// Serves as the grid's cell and as the size of the reward in it, so the two stay equal. Two rows
// take 2 * 104 + 2 = 210 of the well's height of 228; a third would not fit.
constexpr float rewardSize = 104;

}  // namespace

View ItemBlackFirdayOfferPresenter::Build() {
    const View rewards =
        Grid({.columns = 3, .cellSize = {rewardSize, rewardSize}, .gap = {4, 2}, .centerLastRow = true});
    return ProductCard(Tone::violet, Label({}, TextStyle::Small).BIND(txtName))
        .Add(GrandShowcase(Picture().BIND(imgPackage), Theme::gold),
             Well(Column(Gap::None, rewards.BIND(parentReward)).Pack(Justify::Center)).Padding(4).Height(228),
             Label({}, TextStyle::Small).TextSize(26).Tint(Theme::softText).BIND(txtAmountCanBuy),
             BuyButton(Tone::green, PlayerText({}, TextStyle::Button).BIND(txtPrice)).BIND(btnBuy),
             DiscountTag(Label("uitext_event_discount", TextStyle::Small, {0}).BIND(txtDiscount))
                 .Pin(Anchor::TopRight, {-4, -72})
                 .BIND(layoutDiscount),
             SoldOutCover().BIND(layoutPurchsed))
        .Width(372);
}

void ItemBlackFirdayOfferPresenter::SetData(const EventOfferConfigItem& itemConfig) {
    const std::string& index = itemConfig.index;
    // An offer and its package share one index: the offer gives the price and the limit, the
    // package the rewards.
    const auto& package = Required(ConfigManager::GetConfig<EventPackageConfig>().GetItem(index), "package", index);
    GetNode().name = index;
    imgPackage->SetSprite(AssetManager::LoadBlackFridayIcon(itemConfig.resource_file));
    txtName->SetKey(itemConfig.resource_name);
    txtPrice->SetText(Store().PriceText(itemConfig.productId()));
    layoutDiscount->SetActive(itemConfig.isHaveDiscount());
    // A fraction in the config: 0.5 is shown as 50.
    txtDiscount->SetParameters({itemConfig.percentage_discount * 100});
    // The product's id is copied into the handler, which then needs neither the row nor this card.
    Subscribe(btnBuy->onClick, [productId = itemConfig.productId()] { Store().Purchase(productId); });

    // Emptied first, so that rewards already in the grid are not shown twice.
    parentReward->DestroyChildren();
    for (const auto& [name, count] : package.GetRewardDict())
        AddItem<ItemRewardInfoPresenter>(*parentReward, rewardSize).SetData(name, count);

    const auto& record = EventController::GetEventOfferDetailModelItem(EventController::GetBlackFridayOfferId(), index);
    // The limit is captured by value, and the bought count arrives with each change. With a limit
    // of 3 the cover appears at the third purchase, and it stays for any higher count.
    Subscribe(record.amountBuyedRx, [this, limit = itemConfig.buy_limit_count](int bought) {
        txtAmountCanBuy->SetKeyAndParameters("uitext_common_event_purchase_limit", {bought, limit});
        layoutPurchsed->SetActive(bought >= limit);
    });
}

// The caller can go on from onClose whether or not the dialog opens. If the event cannot be
// opened, onClose runs before this function returns; otherwise it runs from AfterRunAnimClose. It
// may be empty.
void PopupBlackFridayOffer::ShowPopup(std::function<void()> onClose) {
    if (EventController::IsCanOpenEventOffer(EventIndex::black_friday_offer)) {
        PopupManager::OpenPopup<PopupBlackFridayOffer>().onClosePopup = std::move(onClose);
    } else if (onClose) {
        onClose();
    }
}

View PopupBlackFridayOffer::Build() {
    const View offers = Row(Gap::Small).AlignItems(Align::Stretch).Padding({8, 8, 8, 14}).BIND(parentItem);
    return BuildFrame("uitext_event_offer_title", "uitext_event_offer_pitch", "gift", ScrollAcross(offers));
}

void PopupBlackFridayOffer::Start() {
    // The base fills the banner that BuildFrame made; the cards below go into the row that Build
    // bound to parentItem.
    EventPopup::Start();
    ReddotBlackFridayPresenter::isOpenBlarkFridayOffer->Set(true);
    for (const auto* offer : ConfigManager::GetConfig<EventOfferConfig>().GetItems(EventIndex::black_friday_offer))
        AddItem<ItemBlackFirdayOfferPresenter>(*parentItem).SetData(*offer);
}

void PopupBlackFridayOffer::AfterRunAnimClose() {
    // The callback is a member of this dialog, so it is called before the base class finishes the
    // closing.
    if (onClosePopup) onClosePopup();
    EventPopup::AfterRunAnimClose();
}

}  // namespace redoubt
