#pragma once

#include "engine/core/math.h"
#include "engine/ui/layout/layout_item.h"

namespace redoubt {

/// A panel of the HUD as an obstacle to what is drawn over the map. It counts as reaching all the way to the edges of
/// the screen that it is anchored to, so nothing slips in behind it.
struct HudPanel {
    Rect area;
    /// One of the `Anchor`s.
    Vec2 anchor;
    /// The axis along which a box gives way, away from the anchor.
    Axis escape = Axis::Vertical;

    /// The nearest centre at which a box of that half size no longer overlaps the panel.
    Vec2 MoveClear(Vec2 center, Vec2 halfSize) const;
};

}  // namespace redoubt
