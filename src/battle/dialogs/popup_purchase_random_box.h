#pragma once

#include "battle/dialogs/pausing_popup.h"

namespace redoubt {

class CanvasGroup;
class Text;

/// Sells the random box, which replaces the whole deck. The battle waits while it is open.
class PopupPurchaseRandomBox : public PausingPopup {
public:
    View Build() override;

    Node& GetBtnBuy() const { return btnBuy->GetNode(); }
    Vec2 GetPosBtnBuy() const { return {}; }

private:
    void Start() override;
    /// A tutorial pauses and resumes the battle itself.
    bool RestoresPause() const override;
    bool IsCanPressBtnClose() override;

    void AskToBuy();
    void Buy();

    Ref<Text> txtCurrencyBuy;
    Ref<Node> txtFree;
    Ref<Node> price;
    Ref<CanvasGroup> uIGrayscaleBtn;
    Ref<Button> btnBuy, btnInfo, btnPlusCoin;
    Ref<Text> txtCurrency;
    bool isFree = false;
};

}  // namespace redoubt
