#pragma once

#include "engine/render/line_renderer.h"

namespace redoubt {

/// For developers: while its node is shown, draws one ground route and one airway point by point.
class RouteDebugView : public Component {
public:
    /// Both count from 0, the routes through all lines in order. A number that the map lacks draws nothing.
    int gizmosSelectingPath = 0;
    int gizmosSelectingAircraftPath = 0;
    Color gizmosColorPath = Color::Hex(0xffe14d);
    Color gizmosColorAircraftPath = Color::Hex(0xff5cf0);

private:
    void Awake() override;
    void Update() override;

    Ref<LineRenderer> groundLine;
    Ref<LineRenderer> airLine;
};

}  // namespace redoubt
