#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace redoubt {

/// Tells a tap on the map from a drag of the camera, and acts on whatever lies under it: with the selected ability or
/// card if that suits it, or else by offering what can be done there.
class MapTaps : public Component {
public:
    /// These take a tile coordinate, and a world point on an airway's line.
    static void OnClickOnMap(Vec2i tile);
    static void OnClickOnAircraftPath(Vec2 point);

private:
    void Start() override;
    void Update() override { CheckClickOnMap(); }

    void CheckClickOnMap();

    /// Where the current touch began, unless that was on the interface.
    std::optional<Vec2> lastClickPos;
    /// A touch that ends this many pixels away is a drag.
    float starClickMap = 5;
};

}  // namespace redoubt
