#pragma once

#include "menu/shop/item_shop_presenter.h"

namespace redoubt {

/// A product of the store, such as a heap of gold. `IAPController` grants it once the store has sold it.
class ItemShopCashPresenter : public ItemShopPresenter {
public:
    View Build();
    void SetData(const ShopConfigItem& row) override;

protected:
    /// The card of a product, under its name.
    View BuildNamedCard(Tone tone, const View& body);
    View BuildBuyButton();
    void SetImageIcon() override;

private:
    void SetText() override;
    void HandleBuy() override;
    void HandleBtnInfo() override {}

    Ref<Text> txtPrice;
    Ref<LocalizedText> txtName;
};

/// A product that holds several rewards, which the card lists.
class ItemShopPackageCashPresenter : public ItemShopCashPresenter {
public:
    View Build();
    /// Throws for a row without a package of at least two slots.
    void SetData(const ShopConfigItem& row) override;

private:
    void HandleBtnInfo() override;

    Ref<Image> imgPackage, icon2;
    Ref<Text> txtAmountIcon2;
    Ref<Node> parentItem;
};

/// Sold like any product; only its look is its own.
class ItemShopPackageEnergyPresenter : public ItemShopCashPresenter {
public:
    View Build();
};

}  // namespace redoubt
