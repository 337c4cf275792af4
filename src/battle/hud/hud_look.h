#pragma once

#include "framework/common/cooldown.h"
#include "framework/view/view.h"
#include "widgets/kit/theme.h"

namespace redoubt {

/// Behind the HUD, which stays in reach while a tile popup is open; and the wave's banner hides neither.
namespace UiLayer {
inline constexpr int TilePopups = Screen - 10, WaveBanner = Screen - 20;
}

/// A low panel for one line of the HUD.
View HudPlate(const View& content);

/// How much of a button its cooldown shades: all of it just after a use, none when it is ready.
inline float ShareLeft(const Cooldown& cooldown) {
    return static_cast<float>(1 - cooldown.Progress());
}

/// Swells and settles, to draw the eye to a change.
void Bump(Node& node, float scale = 1.2f);

}  // namespace redoubt
