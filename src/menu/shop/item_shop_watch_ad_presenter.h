#pragma once

#include "menu/shop/item_shop_presenter.h"

namespace redoubt {

/// A gift for watching an ad, a few times a day and with a wait after each. Its row must be a daily one.
class ItemShopWatchAdPresenter : public ItemShopPresenter {
public:
    View Build();
    void SetData(const ShopConfigItem& row) override;

private:
    void SetImageIcon() override;
    void HandleBuy() override;
    void HandleBtnInfo() override { ShowPopupInfo(); }

    void Grant(const std::string& adId);
    void UpdateUICooldown();

    Ref<Node> objectCooldown;
    Ref<Text> txtTimeCooldown;
    bool isRewardGold = false;
};

}  // namespace redoubt
