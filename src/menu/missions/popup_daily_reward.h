#pragma once

#include "framework/popup/base_popup.h"

namespace redoubt {

class AutoScrollViewHor;
class ScrollRect;

/// The calendar of daily rewards, scrolled to today.
class PopupDailyReward : public BasePopup {
public:
    View Build() override;

private:
    void Start() override;
    void AfterRunAnim() override;

    Ref<Node> parentDailyReward;
    Ref<ScrollRect> scrollRect;
    Ref<AutoScrollViewHor> autoScrollViewHor;
};

}  // namespace redoubt
