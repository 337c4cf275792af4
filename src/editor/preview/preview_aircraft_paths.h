#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace redoubt {

class LineRenderer;
class MapData;

/// One airway of the preview: a flowing line, and an aircraft that flies it again and again.
class ItemAircraftPath : public Component {
public:
    /// World units a second.
    static constexpr float speed = 10;

    /// Call it once, with at least one point.
    void SetData(std::vector<Vec2> points);

    Ref<Node> objDir;

private:
    void Update() override;
    void Move(float step);
    /// Heads for the next point, `extra` of the way there already. Gives how far that overshoots it.
    float UpdateNewTarget(float extra);

    Ref<LineRenderer> lineRenderer;
    std::vector<Vec2> lPoint;
    /// The point that the aircraft is heading for.
    std::size_t indexPoint = 0;
    Vec2 moveDirNormalized;
};

/// Shows every airway of a map that has points.
class PreviewAircraftPathController : public Component {
public:
    /// In place of those of the map before.
    void StartPreview(const MapData& map);
    void Clear();
};

}  // namespace redoubt
