#pragma once

#include "engine/ui/raycast.h"

namespace redoubt::UiEventController {

/// Whether a tap at this screen point belongs to the interface, rather than to the world behind it.
inline bool ClickedOnAnyUI(Vec2 screenPoint) {
    return RaycastUi(screenPoint) != nullptr;
}

}  // namespace redoubt::UiEventController
