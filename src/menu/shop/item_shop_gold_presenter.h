#pragma once

#include "menu/shop/item_shop_presenter.h"

namespace redoubt {

class CanvasGroup;

/// An item that costs gold. The player chooses how many in `PopupPurchase`.
class ItemShopGoldPresenter : public ItemShopPresenter {
public:
    View Build();
    void SetData(const ShopConfigItem& row) override;

private:
    void SetText() override;
    void SetImageIcon() override;
    void HandleBuy() override { HandleBuyByGold(1); }
    void HandleBtnInfo() override { ShowPopupInfo(); }

    bool IsCanBuyGold(int count) const;
    void HandleBuyByGold(int count);
    /// A purchase that cannot be saved is not made, and the player is told so.
    void BuyItemByGold(int count);

    Ref<LocalizedText> txtAvaiable;
    Ref<Text> txtPriceIcon;
    Ref<CanvasGroup> grayscaleBtn;
};

/// How many units of a row that much gold buys at once. Earlier purchases do not count against the limit.
int MaxQuantityForGold(const ShopConfigItem& row, std::int64_t gold);

}  // namespace redoubt
