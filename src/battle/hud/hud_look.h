#pragma once

#include "framework/view/view.h"

namespace redoubt {

/// A low panel for one line of the HUD.
View HudPlate(const View& content);

/// Swells and settles, to draw the eye to a change.
void Bump(Node& node, float scale = 1.2f);

}  // namespace redoubt
