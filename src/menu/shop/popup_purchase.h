#pragma once

#include <functional>
#include "battle/dialogs/pausing_popup.h"
#include "engine/assets/sprite.h"
#include "engine/core/observable.h"

namespace redoubt {

class CanvasGroup;
class Image;
class Slider;
class Text;
struct ShopConfigItem;

/// Asks how many units to buy, and then whether the player is sure. It spends and grants nothing itself.
/// Of the battles it pauses only a random one: elsewhere the shop beneath it has done so.
class PopupPurchase : public PausingPopup {
public:
    using BuyAction = std::function<void(int quantity)>;

    void Setup(const ShopConfigItem& row, int maxQuantity, BuyAction onBuy);
    View Build() override;

private:
    static constexpr int MIN_SLIDER = 1;

    View BuildQuantityBar();
    void Start() override;
    void EventChangeSlider(float value);
    void Confirm(const BuyAction& onBuy);

    Ref<Slider> sldAmount;
    Ref<Button> btnMin, btnSub, btnMax, btnAdd, btnBuy;
    Ref<CanvasGroup> grayMin, graySub, grayMax, grayAdd, grayBuy;
    /// Greys the buy button when nothing can be bought.
    Ref<CanvasGroup> btnGrayScale;
    Ref<Image> imgIconBuy, imgCurrency;
    Sprite iconNormal{"ui/icon/gold"}, iconRandomMode{"ui/icon/crystal"};
    Ref<Text> txtRewardAmount, txtAmountSelect, txtCost;
    Observable<int> amountSliderRx;
    int maxAmount = 0;
    Subscriptions disposables;
};

}  // namespace redoubt
