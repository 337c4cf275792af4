#pragma once

#include "framework/popup/base_popup.h"

namespace redoubt {

class CanvasGroup;
class ScrollRect;

/// Today's missions, with a button that takes every reward that is due.
class PopupMission : public BasePopup {
public:
    View Build() override;

private:
    void Start() override;
    void AfterRunAnim() override;

    Ref<Node> parent;
    Ref<Button> btnReceiveAll;
    Ref<CanvasGroup> grayscaleReceiveAll;
    Ref<ScrollRect> scrollRect;
};

}  // namespace redoubt
