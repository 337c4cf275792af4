/*
 * Builds the shop cards for products sold through the store and fills them from a config row. The
 * plain card supplies the shared pieces, a named frame and a buy button, and the package and
 * energy cards put their own bodies between them. SetData carries the row into the texts and
 * pictures that Build has bound, so Build has to come first. A tap on buy only hands the product
 * id to the store.
 */
#include "menu/shop/item_shop_cash_presenters.h"

#include "config/tables/shop_configs.h"
#include "menu/shop/package_of.h"
#include "menu/shop/shop_views.h"
#include "online/vendors/in_app_store.h"
#include "player/controllers/reward_controller.h"
#include "widgets/rewards/popup_info.h"
#include "widgets/rewards/reward_info.h"

namespace redoubt {

namespace {

// Used for the grid's cells and for the items placed in them, so that the two fit.
constexpr float contentSize = Theme::touchSize;

}  // namespace

View ItemShopCashPresenter::Build() {
    return BuildNamedCard(
        Tone::amber, Column(Gap::Tiny, BuildPicture(GrandShowcase(Picture().BIND(iconGold), Theme::gold)), BuildLimit(),
                            BuildBuyButton()));
}

View ItemShopCashPresenter::BuildNamedCard(Tone tone, const View& body) {
    // Binds txtName, which SetData writes to, so a card derived from this one has to be built
    // through here.
    return BuildCard(tone, Label({}, TextStyle::Small).BIND(txtName), body);
}

View ItemShopCashPresenter::BuildBuyButton() {
    // Binds txtPrice, which SetText needs, so a card without this button would leave it unset.
    return BuyButton(Tone::green, Value({}, TextStyle::Button).BIND(txtPrice)).BIND(btnBuy);
}

void ItemShopCashPresenter::SetData(const ShopConfigItem& row) {
    ItemShopPresenter::SetData(row);
    btnInfo->SetActive(false);
    txtName->SetKey(row.resource_name);
}

void ItemShopCashPresenter::SetText() {
    txtPrice->SetActive(shopConfigItem->purchase_item == PurchaseType::cash);
    // The price comes from the store by product id, not from the config row.
    txtPrice->SetText(Store().PriceText(shopConfigItem->productId()));
}

void ItemShopCashPresenter::SetImageIcon() {
    // The package and energy cards bind iconGold to pictures of their own; this test leaves those
    // alone unless the row is in the gold category.
    if (shopConfigItem->category == CategoryType::gold)
        iconGold->SetSprite(AssetManager::LoadIconGold(shopConfigItem->resource_file));
}

void ItemShopCashPresenter::HandleBuy() {
    Store().Purchase(shopConfigItem->productId());
}

View ItemShopPackageCashPresenter::Build() {
    const View headline =
        Row(Gap::Tiny, Icon("gold", 60).BIND(iconGold), Value().BIND(txtAmount), View().Size(Gap::Medium),
            Icon("ui-sprite/ability-icon/all_item", 64).BIND(icon2), Value({}, TextStyle::Heading).BIND(txtAmountIcon2))
            .Centered();
    const View contents = Grid({.cellSize = {contentSize, contentSize}, .centerLastRow = true}).BIND(parentItem);
    const View picture = GrandShowcase(Picture().BIND(imgPackage), Theme::gold).Add(BuildInfoButton());
    return BuildNamedCard(Tone::violet, Column(Gap::Small, picture, headline, Well(contents).Padding(0, Gap::Small),
                                               BuildLimit(), BuildBuyButton()));
}

void ItemShopPackageCashPresenter::SetData(const ShopConfigItem& row) {
    ItemShopCashPresenter::SetData(row);
    const auto& slots = PackageOf(row.index).lItem;
    imgPackage->SetSprite(AssetManager::LoadBlackFridayIcon(row.resource_file));
    SetAmountText(slots.at(0).count);
    txtAmountIcon2->SetText(CompositeFormat("X{0}", slots.at(1).count));
    // Clears the cells of an earlier row, so that the card can be filled again without doubling
    // its list.
    parentItem->DestroyChildren();
    for (const auto& slot : slots) {
        // One slot can stand for several items, and each gets a cell with the slot's full amount:
        // two names, a count of 3 and an item_count of 2 make two cells of 6.
        for (const std::string& name : RewardController::GetListItem(slot.index))
            AddItem<ItemRewardInfoPresenter>(*parentItem, contentSize).SetData(name, slot.count * row.item_count);
    }
}

void ItemShopPackageCashPresenter::HandleBtnInfo() {
    PopupManager::OpenPopup<PopupInfo>().SetData(shopConfigItem->resource_name, *shopConfigItem);
}

View ItemShopPackageEnergyPresenter::Build() {
    // The picture is fixed here. Filling, pricing and buying are inherited unchanged from the
    // plain card.
    const View picture = BuildPicture(GrandShowcase(Picture("ui/picture/energy_pack").BIND(iconGold), Theme::accent));
    return BuildNamedCard(Tone::blue, Column(Gap::Small, picture, Label("uitext_shop_energy_description"), BuildLimit(),
                                             BuildBuyButton()));
}

}  // namespace redoubt
