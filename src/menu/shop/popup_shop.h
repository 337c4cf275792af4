#pragma once

#include "battle/dialogs/pausing_popup.h"
#include "config/enums/shop.h"
#include "engine/core/task.h"

namespace redoubt {

class AutoScrollViewHor;
class MultiTabPresenter;
class ScrollRect;
class Text;

/// The shop over a battle, which stands still meanwhile.
class PopupShop : public PausingPopup {
public:
    static void ShowShop(CategoryType category);
    /// A frame later. Gold and ads have tabs of their own; every other category shows the items.
    Task<> SetTabSelect(CategoryType category);
    View Build() override;

private:
    void Start() override;
    void AfterRunAnim() override;

    Ref<Text> txtCurrency;
    Ref<MultiTabPresenter> tabPresenter;
    Ref<ScrollRect> scrollRect;
    Ref<AutoScrollViewHor> autoScrollView;
};

}  // namespace redoubt
