#pragma once

#include <optional>

#include "framework/popup/base_popup.h"

namespace redoubt {

class CanvasGroup;
class Text;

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
    Ref<CanvasGroup> uIGrayscaleBtn;
    Ref<Button> btnBuy, btnInfo, btnPlusCoin;
    Ref<Text> txtCurrency;
    /// The pause flag as the dialog found it, once it has paused.
    std::optional<bool> isPauseTemp;
    bool isFree = false;
};

}  // namespace redoubt
