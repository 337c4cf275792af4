#pragma once

#include "framework/view/view.h"

// The look and the placing of a tile popup's options.
namespace redoubt {

/// Options on a ring around the tile, clockwise from the top.
View OptionWheel(const Views& options);

/// One of them: a round socket that is pressed, with its contents over it.
View OptionButton(const Views& contents, const std::string& socket = "ui/hud/socket");

/// A small plate at the foot of an option, for its price.
View OptionCaption(const View& caption);

/// The shares of the screen's width at which its safe area begins and ends.
struct SafeSpan {
    float min = 0;
    float max = 1;
};

/// Where a panel that belongs at `point` stands so as to keep clear of the edges of the view. Its sides are told
/// apart by the middle of the map, not of the view. All but `safe` is in world units.
Vec2 KeepInView(Vec2 point, Vec2 halfSize, Rect view, SafeSpan safe);

}  // namespace redoubt
