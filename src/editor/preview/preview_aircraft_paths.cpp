/*
 * Draws the airways of a map and flies an aircraft along each one at a fixed speed. StartPreview
 * gives every airway that has points its own child node and passes those points, as world
 * positions, to SetData. Until SetData has run, Update does nothing. After that, each frame moves
 * the aircraft first and then turns it to the heading that the move left.
 */
#include "editor/preview/preview_aircraft_paths.h"

#include "editor/drawing/drawing_order.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "map/model/map_data.h"

namespace redoubt {
namespace {

/// Repeats of the line's pattern a second.
constexpr float speedAnim = 2;
/// The way that the aircraft's picture faces.
constexpr Vec2 defaultDirection{0, 1};

}  // namespace

void ItemAircraftPath::SetData(std::vector<Vec2> points) {
    lPoint = std::move(points);
    lineRenderer = GetNode().Add<LineRenderer>();
    lineRenderer->sortingOrder = DrawingOrder::airwayLine;
    lineRenderer->sprite = Sprite("battle/mark/airway_on_0");
    lineRenderer->width = 0.6f;
    lineRenderer->points = lPoint;

    objDir = GetNode().AddChild("objDir");
    objDir->Add<SpriteRenderer>(Sprite("battle/enemy/fighter_aircraft_01"), 0, DrawingOrder::markers);
    objDir->SetPosition(lPoint.at(indexPoint));
}

void ItemAircraftPath::Update() {
    if (lPoint.empty()) return;
    Move(speed * Time::DeltaTime());
    // A picture that faces the way it flies needs no turn, hence the difference. With a single
    // point there is never a heading, and the picture stays upright.
    objDir->SetRotation(moveDirNormalized == Vec2{} ? 0 : AngleOf(moveDirNormalized) - AngleOf(defaultDirection));
    lineRenderer->scroll -= speedAnim * Time::DeltaTime();
}

// Walks `step` along the airway, through as many points as that covers. With points (0, 0), (3,
// 0), (3, 4) and a step of 5 from the start, the first UpdateNewTarget gives 2 left over; the
// second puts the aircraft at (3, 2) and gives -2, which ends the walk.
void ItemAircraftPath::Move(float step) {
    float rest = step - Distance(objDir->Position(), lPoint[indexPoint]);
    if (rest < 0) return objDir->SetPosition(objDir->Position() + moveDirNormalized * step);

    while (indexPoint + 1 < lPoint.size()) {
        rest = UpdateNewTarget(rest);
        if (rest <= 0) return;
    }
    // What is left of the step after the last point is dropped, and the next frame sets out from
    // the first point again.
    indexPoint = 0;
    objDir->SetPosition(lPoint.front());
}

float ItemAircraftPath::UpdateNewTarget(float extra) {
    const Vec2 from = lPoint[indexPoint], to = lPoint[++indexPoint];
    moveDirNormalized = Normalized(to - from);
    objDir->SetPosition(from + moveDirNormalized * extra);
    return extra - Distance(from, to);
}

void PreviewAircraftPathController::StartPreview(const MapData& map) {
    Clear();
    for (const GridPath& airway : map.aircraftPaths) {
        std::vector<Vec2> points;
        for (Vec2i cell : airway) points.push_back(map.ArrToWorldPos(cell));
        if (!points.empty()) GetNode().AddChild("airway").Add<ItemAircraftPath>().SetData(std::move(points));
    }
}

void PreviewAircraftPathController::Clear() {
    GetNode().DestroyChildren();
}

}  // namespace redoubt
