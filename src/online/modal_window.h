#pragma once

#include "framework/popup/back_key_claim.h"
#include "widgets/kit.h"

namespace redoubt {

/// A panel in the middle of a dimmed screen that takes every tap and the back key: for windows that are no popups, and
/// so need no `PopupManager` and obey no tutorial.
inline View ModalWindow(float width, const View& content) {
    const View dimmer = View().With<Image>(Theme::dimmer).With<Cover>().With<BackKeyClaim>();
    const View window = Panel(content).Padding(Gap::Huge).Width(width);
    return View().Add(dimmer, WithinSafeArea(Column(Gap::None, window).Centered()));
}

}  // namespace redoubt
