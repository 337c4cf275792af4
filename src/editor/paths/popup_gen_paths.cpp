/*
 * Computes a map's routes when the popup starts and gives each a row in the list. Choosing a row
 * replaces the markers in the world with one for each point of that route, and the frame update
 * moves a light along them. If the computation fails, a notice gives the reason, and a refused
 * route is drawn in the same way as a chosen one.
 */
#include "editor/paths/popup_gen_paths.h"

#include "editor/drawing/drawing_order.h"
#include "editor/drawing/tile_map_edit_controller.h"
#include "editor/drawing/world_shapes.h"
#include "editor/project/tile_map_data_manager.h"
#include "editor/screen/editor_widgets.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "map/model/map_data.h"
#include "map/routes/crawl.h"

namespace redoubt {
namespace {

/// Seconds from one marker to the next.
constexpr float speedHighlight = 0.05f;
constexpr Vec2 markerSize{0.5f, 0.5f};

}  // namespace

View PopupGenPaths::Build() {
    const View list = ScrollDown(Column(Gap::Tiny).BIND(viewportParent));
    const View notice = InvalidNotice("invalid path", EditorHint().BIND(txtReason)).BIND(objInvalidPath).Hidden();
    const View preBaked = EditorHint("These paths are stored with the map. Drawing does not change them.")
                              .Hidden(Project().currentData.GetPreBakedPaths(mapId).empty());
    return Frame(fmt::format("paths of map {}", mapId),
                 Column(Gap::Small, Well(list).Add(notice).Padding(Gap::Small).Grow(), preBaked));
}

void PopupGenPaths::Start() {
    // Made before anything can fail, since drawing a refused route needs this parent.
    parentMarker = Scenes::Active().AddChild("routeMarkers");
    CloseWhenMapChanges();
    Drawing().ShowSelectedMap();
    try {
        ListPaths();
    } catch (const InvalidPathException& invalid) {
        DrawRoute(invalid.pathInWorld);
        const Vec2i end = invalid.pathInArray.back();
        ShowInvalid(fmt::format("a path loops or stops at ({}, {})", end.x, end.y));
    } catch (const std::exception& error) {
        ShowInvalid(error);
    }
}

void PopupGenPaths::ListPaths() {
    const MapLayoutConfigItem& layout = Project().currentData.GetMap(mapId);
    const MapData map(layout.data, layout.aircraftPaths, true);
    const std::vector<Route> ground = CalculatePath(map, &layout.preBakedPaths, true);
    // Both lists are computed before the first row is added, so a failure in either leaves the
    // list empty.
    const std::vector<Route> fromLandingZones = CalculatePathFromLandingZone(map, ground);
    for (const Route& route : ground) AddRow(route, false);
    for (const Route& route : fromLandingZones) AddRow(route, true);
}

void PopupGenPaths::AddRow(Route route, bool isFromLandingZone) {
    // Numbers run on across both kinds: after three ground routes, the first from a landing zone
    // is path 4. SelectPath relies on the id being one more than the index in `paths`.
    const int pathId = static_cast<int>(paths.size()) + 1;
    Ref<Node> imgBg;
    Node& row = Pressable(ChoosableButton(ChosenFace().BIND(imgBg), "route",
                                          fmt::format("path {} ({} tiles)", pathId, route.size())))
                    .Pack(Justify::Start)
                    .Add(Spacer(), Glyph("plane", 40).Name("airplaneIcon").Hidden(!isFromLandingZone))
                    .Name(fmt::format("path{}", pathId))
                    .AddTo(*viewportParent);
    Subscribe(row.Require<Button>().onClick, [this, pathId] { SelectPath(pathId); });
    Subscribe(selectPath, [imgBg, pathId](int selected) { imgBg->SetActive(selected == pathId); });
    paths.push_back(std::move(route));
}

void PopupGenPaths::ShowInvalid(const std::exception& error) {
    ShowInvalid(error.what());
}

void PopupGenPaths::ShowInvalid(std::string_view reason) {
    txtReason->SetText(std::string(reason));
    objInvalidPath->SetActive(true);
}

void PopupGenPaths::SelectPath(int pathId) {
    selectPath.Set(pathId);
    // An id outside the list makes at() throw.
    DrawRoute(paths.at(pathId - 1));
}

void PopupGenPaths::DrawRoute(const Route& route) {
    parentMarker->DestroyChildren();
    objPathLine.clear();
    // A route's points are the battle's, which lie one row lower than the editor's where the rows are odd.
    const Vec2 shift(Vec2i{0, Project().GetMapSize(mapId).y % 2});
    for (const PositionInfo& point : route) {
        objPathLine.emplace_back(AddWorldSprite(*parentMarker, Sprite("editor/dot"),
                                                Rect::Around(point.position + shift, markerSize), DrawingOrder::markers,
                                                normalColor));
    }
    // A negative counter makes the next update move the light at once instead of waiting out the
    // old interval.
    timeCounter = -1;
}

void PopupGenPaths::OnDestroy() {
    // The markers hang in the scene and not below the popup, so they would stay behind if they
    // were not destroyed here.
    if (parentMarker) parentMarker->Destroy();
}

void PopupGenPaths::Update() {
    if (timeCounter >= 0) {
        timeCounter -= Time::DeltaTime();
        return;
    }
    // The counter starts afresh instead of carrying over the surplus, so a slow frame still moves
    // the light by one marker at most.
    timeCounter = speedHighlight;
    StepHighlight();
}

void PopupGenPaths::StepHighlight() {
    const int last = static_cast<int>(objPathLine.size()) - 1;
    // The light starts again after the last marker, or when a shorter route has replaced the old
    // one. With no markers, the loop below does nothing.
    if (highlightPathId > last) highlightPathId = 0;
    const int lit = highlightPathId++;
    for (int i = 0; i <= last; ++i) {
        // The colour fades from the light to each end of the route over the distance on that side.
        // With 11 markers and marker 4 lit, marker 2 is at 2 / 4 and marker 7 at 3 / 6, both
        // halfway, while 0 and 10 have the normal colour. The minimum of 1 avoids dividing by zero
        // when the last marker is lit.
        const int reach = std::max(1, i < lit ? lit : last - lit);
        const float fade = static_cast<float>(std::abs(i - lit)) / static_cast<float>(reach);
        objPathLine[i]->color = Lerp(highlightColor, normalColor, fade);
    }
}

}  // namespace redoubt
