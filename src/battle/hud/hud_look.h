#pragma once

#include "framework/view/view.h"
#include "widgets/kit/theme.h"

namespace redoubt {

/// Behind the HUD, which stays in reach while a tile popup is open; and the wave's banner hides neither.
namespace UiLayer {
inline constexpr int TilePopups = Screen - 10, WaveBanner = Screen - 20;
}

/// A low panel for one line of the HUD.
View HudPlate(const View& content);

/// Swells and settles, to draw the eye to a change.
void Bump(Node& node, float scale = 1.2f);

}  // namespace redoubt
