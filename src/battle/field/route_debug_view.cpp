/*
 * Draws one chosen ground route and one chosen airway as lines. Both are rebuilt from the current
 * map's routes on each update, so a new number, colour or map shows without any further call.
 */
#include "battle/field/route_debug_view.h"

#include "battle/combat/sorting_layers.h"
#include "battle/field/map_controller.h"
#include "engine/scene/node.h"

namespace redoubt {
namespace {

LineRenderer& AddLine(Node& node) {
    LineRenderer& line = node.Add<LineRenderer>();
    line.width = 0.05F;
    line.sortingLayer = SortingLayerGame::Vfx_above_overlay_base;
    return line;
}

void Trace(LineRenderer& line, const std::vector<Route>& routes, int number, Color color) {
    line.color = color;
    line.points.clear();
    // The old points are already gone here, so a number out of range blanks the line.
    if (number < 0 || number >= std::ssize(routes)) return;
    for (const PositionInfo& point : routes[number]) line.points.push_back(point.position);
}

}  // namespace

void RouteDebugView::Awake() {
    groundLine = AddLine(GetNode());
    airLine = AddLine(GetNode());
}

void RouteDebugView::Update() {
    const MapRoutes& routes = MapController::instance->routes;
    std::vector<Route> ground;
    // Joins the routes of all lines into one list. If the first line has 2 routes and the second
    // 3, number 3 is the second line's second route.
    for (const PathInfo& line : routes.lPaths) ground.insert(ground.end(), line.path.begin(), line.path.end());
    Trace(*groundLine, ground, gizmosSelectingPath, gizmosColorPath);
    Trace(*airLine, routes.lAircraftPaths, gizmosSelectingAircraftPath, gizmosColorAircraftPath);
}

}  // namespace redoubt
