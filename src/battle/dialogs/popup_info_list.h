#pragma once

#include "config/enums/objects.h"
#include "engine/core/ordered_map.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

class ScrollRect;

/// Lists cards, each with a percentage: the odds of the random box.
class PopupInfoList : public BasePopup {
public:
    View Build() override;
    void SetData(const OrderedMap<ObjectIndex, float>& dictData);

private:
    void Start() override;
    void AfterRunAnim() override;

    Ref<Node> parent;
    Ref<ScrollRect> scrollRect;
};

}  // namespace redoubt
