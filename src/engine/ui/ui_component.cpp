/*
 * Fetches the node's rectangle on first use and invalidates its layout when sized content is
 * enabled.
 */
#include "engine/ui/ui_component.h"

namespace redoubt {

RectTransform& UiComponent::GetRect() const {
    if (!rect) rect = RectOf(GetNode());
    return *rect;
}

void UiComponent::OnEnable() {
    if (HasContentSize()) GetRect().InvalidateLayout();
}

}  // namespace redoubt
