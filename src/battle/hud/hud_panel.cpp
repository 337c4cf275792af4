#include "battle/hud/hud_panel.h"

namespace redoubt {

Vec2 HudPanel::MoveClear(Vec2 center, Vec2 halfSize) const {
    const Vec2 offset = center - area.Center();
    const Vec2 reach = area.Size() / 2 + halfSize;
    // +1 or -1 leads from the anchored edge into the screen; 0 is an axis on which the panel is in the middle.
    const Vec2 inward = Vec2{1, 1} - anchor * 2;
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const float sign = Along(axis, inward);
        const float distance = sign == 0 ? std::abs(Along(axis, offset)) : sign * Along(axis, offset);
        if (distance >= Along(axis, reach)) return center;
    }
    SetAlong(escape, center, Along(escape, area.Center() + inward * reach));
    return center;
}

}  // namespace redoubt
