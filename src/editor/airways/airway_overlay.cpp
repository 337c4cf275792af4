/*
 * Draws the airways in the editor's world: a marker for each point of every airway, and a line
 * through a single airway. The markers are rebuilt as a whole from the map, while the line is set
 * separately and is emptied by that rebuild. Each marker follows the shared selection by itself,
 * so a new selection needs no rebuild.
 */
#include "editor/airways/airway_overlay.h"

#include "editor/drawing/drawing_order.h"
#include "editor/drawing/tile_map_edit_controller.h"
#include "editor/drawing/world_shapes.h"
#include "editor/project/editor_coords.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/node.h"

namespace redoubt {

std::string AirwayPointLabel(int indexPoint, bool isLastPoint) {
    return isLastPoint ? "e" : std::to_string(indexPoint);
}

// Adds child nodes and a subscription at each call, so it is called once on a fresh marker.
void ItemAircraftPoint::SetData(int indexPath, int indexPoint, bool isLastPoint) {
    const auto addSprite = [this](const char* key, float size) -> Node& {
        return AddWorldSprite(GetNode(), Sprite(key), Rect::Around({}, {size, size}), DrawingOrder::markers).GetNode();
    };
    addSprite("editor/airway_point", 0.85f);
    // The ring is larger than the point, 1.05 against 0.85, so that its edge shows around it.
    highLight = addSprite("editor/airway_ring", 1.05f);
    txt = AddWorldLabel(GetNode(), AirwayPointLabel(indexPoint, isLastPoint), {});

    Subscribe(Drawing().indexSelectAircraftPathRx, [this, indexPath](int selected) {
        txt->SetActive(selected == indexPath);
        highLight->SetActive(selected == indexPath);
    });
}

void AirwayOverlay::Awake() {
    parentAircraft = GetNode().AddChild("parentAircraft");
    line = GetNode().AddChild("line").Add<LineRenderer>();
    line->sortingOrder = DrawingOrder::airwayLine;
    line->sprite = Sprite("battle/mark/airway_on_0");
    line->width = 0.6f;
}

void AirwayOverlay::CreateAircraftPoint(const MapLayoutConfigItem& map) {
    parentAircraft->DestroyChildren();
    // The line may still trace an airway that has since changed, so it goes together with the old
    // markers.
    line->points.clear();
    for (int indexPath = 0; const GridPath& airway : map.aircraftPaths) {
        for (int index = 0; index < std::ssize(airway); ++index) {
            Node& marker = parentAircraft->AddChild("ItemAircraftPoint");
            marker.SetLocalPosition(EditorCenterOf(map.data, airway[index]));
            // An airway of four points is labelled 0, 1, 2, e; a single point is its own end and
            // gets "e".
            marker.Add<ItemAircraftPoint>().SetData(indexPath, index, index + 1 == std::ssize(airway));
        }
        // An airway without points still uses up its index, which keeps the markers in step with
        // the selected index.
        ++indexPath;
    }
}

void AirwayOverlay::ShowLine(const TileGrid& grid, const GridPath& airway) {
    line->points.clear();
    for (Vec2i cell : airway) line->points.push_back(EditorCenterOf(grid, cell));
}

}  // namespace redoubt
