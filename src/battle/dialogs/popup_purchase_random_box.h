#pragma once

#include <span>

#include "battle/dialogs/pausing_popup.h"
#include "config/enums/objects.h"
#include "engine/core/ordered_map.h"

namespace redoubt {

class CanvasGroup;
class Text;
struct WeightedItem;

/// Each item's share of the box in percent, in single precision and in table order. Throws for an item named twice.
OrderedMap<ObjectIndex, float> DropRates(std::span<const WeightedItem> rows);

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
    /// A tutorial's step may wait on its buy button.
    bool IsCanPressBackKey() override { return IsCanPressBtnClose(); }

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
