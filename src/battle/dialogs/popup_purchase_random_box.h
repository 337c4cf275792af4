#pragma once

#include "framework/popup/base_popup.h"

namespace redoubt {

class Text;
class UIGrayscale;

/// Sells the random box, which replaces the whole deck. The battle waits while it is open.
class PopupPurchaseRandomBox : public BasePopup {
public:
    View Build() override;

    Node& GetBtnBuy() const { return btnBuy->GetNode(); }
    Vec2 GetPosBtnBuy() const { return {}; }

private:
    void Start() override;
    void OnClosePopup(bool isRunAnim) override;
    bool IsCanPressBtnClose() override;

    void AskToBuy();
    void Buy();

    Ref<Text> txtCurrencyBuy;
    Ref<Node> txtFree;
    Ref<Node> price;
    Ref<UIGrayscale> uIGrayscaleBtn;
    Ref<Button> btnBuy, btnInfo, btnPlusCoin;
    Ref<Text> txtCurrency;
    bool isPauseTemp = false;
    bool isFree = false;
};

}  // namespace redoubt
