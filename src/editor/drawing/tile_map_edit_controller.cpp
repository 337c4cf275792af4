/*
 * Turns presses on the map into edits of the selected map and keeps the canvas, the airway overlay
 * and the camera's subject in step with the project. Update notes where a press began and hands it
 * to the current draw mode: pencil, fill or airway. Tiles are written to the project first and
 * then drawn from it. Changes to airway points end in ReLoadPointUI, which redraws the points and,
 * through notifyChangedPointRx, the line. The map on the canvas, drawnMap, can differ from the
 * selected one, and ShowSelectedMap brings the two together again.
 */
#include "editor/drawing/tile_map_edit_controller.h"

#include "editor/airways/airway_overlay.h"
#include "editor/drawing/map_canvas.h"
#include "editor/drawing/map_framer.h"
#include "editor/drawing/tile_map_draw_fill_preview.h"
#include "editor/generator/path_visuals.h"
#include "editor/project/editor_coords.h"
#include "editor/project/tile_map_data_manager.h"
#include "editor/screen/ui_tile_map_editor.h"
#include "engine/core/stream.h"
#include "framework/camera/camera_controller.h"
#include "framework/components/ui_event_controller.h"
#include "framework/utils/input.h"
#include "map/model/map_data.h"

namespace redoubt {
namespace {

int SelectedMap() {
    return EditorScreen().selectMap();
}

Vec2i TileAt(Vec2 screenPoint) {
    return MapData::WorldToTileCoord(CameraController::instance->mainCamera->ScreenToWorld(screenPoint));
}

Vec2i TileUnderPointer() {
    return TileAt(StaticUtils::GetTouchPosition());
}

bool IsPointerOnUi() {
    return UiEventController::ClickedOnAnyUI(StaticUtils::GetTouchPosition());
}

}  // namespace

void TileMapEditController::Awake() {
    SceneSingleton::Awake();
    canvas = GetNode().AddChild("canvas").Add<MapCanvas>();
    layoutAircraft = GetNode().AddChild("layoutAircraft").Add<AirwayOverlay>();
    // The preview is reached through its singleton instance, so no reference is kept.
    GetNode().AddChild("fillPreview").Add<TileMapDrawFillPreview>();
}

void TileMapEditController::Start() {
    Subscribe(EditorScreen().selectMapRx, [this](int mapId) {
        // This must come before InitMap, which sets drawnMap. Generated paths stay if the map on
        // the canvas is selected again.
        if (mapId > 0 && mapId != drawnMap) HideRandomPathVisual();
        if (mapId > 0) InitMap(mapId);
    });
    Subscribe(AnyOf(indexSelectAircraftPathRx, notifyChangedPointRx), [this] { DrawAircraftLine(); });
    Subscribe(EditorScreen().isSelectAircraftRx, [this](bool isInHand) { layoutAircraft->SetActive(isInHand); });
}

void TileMapEditController::Update() {
    // Decided once, when the press begins, and kept until release: a drag that starts on the
    // interface does not draw when it reaches the map.
    if (StaticUtils::IsBeginTouchScreen()) isPressOnMap = !IsPointerOnUi();
    if (EditorScreen().isAllowEdit()) CheckDrawMap();
    if (!StaticUtils::IsTouchingScreen()) isPressOnMap = false;
}

void TileMapEditController::InitMap(int mapId) {
    DrawMap(mapId);
    // DrawMap alone leaves the chosen airway as it is, which ShowSelectedMap relies on while an
    // airway is being edited.
    InitAirCraft();
}

void TileMapEditController::ShowSelectedMap() {
    // The id 0 stands for no selection.
    if (SelectedMap() == 0 || SelectedMap() == drawnMap) return;
    HideRandomPathVisual();
    DrawMap(SelectedMap());
}

void TileMapEditController::DrawMap(int mapId) {
    // The id may be that of a map that is not selected, as when a command of its popup has changed
    // it.
    drawnMap = mapId;
    const MapLayoutConfigItem& map = Project().currentData.GetMap(mapId);
    canvas->Show(map);
    layoutAircraft->CreateAircraftPoint(map);
    // With room for the numbers round it.
    MapFramer::instance->SetSubject(EditorBoundsOf(map.data).Expanded(1));
}

void TileMapEditController::InitAirCraft() {
    indexSelectPointRx.Set(-1);
    // The value -1 means that no airway is chosen, and DrawAircraftLine then clears the line.
    indexSelectAircraftPathRx.Set(-1);
    isActiveAddPointRx.Set(false);
}

void TileMapEditController::SetObscureMap(bool isObscured) {
    canvas->SetObscureMap(isObscured);
}

void TileMapEditController::CheckDrawMap() {
    switch (EditorScreen().drawMode()) {
        case DrawTileMapMode::Pencil: return DrawModePencil();
        case DrawTileMapMode::Fill: return DrawModeFill();
        case DrawTileMapMode::Aircraft: return DrawModeAirCraft();
        case DrawTileMapMode::none: return;
    }
}

void TileMapEditController::DrawModePencil() {
    if (!isPressOnMap || !StaticUtils::IsTouchingScreen() || IsPointerOnUi()) return;
    // A single tile is a rectangle with equal corners, so the pencil shares the writing and
    // redrawing of the fill tool.
    FillTileMap(TileUnderPointer(), TileUnderPointer());
}

void TileMapEditController::DrawModeFill() {
    if (StaticUtils::IsBeginTouchScreen() && isPressOnMap) beginFillPos = StaticUtils::GetTouchPosition();
    if (!beginFillPos) return;
    if (StaticUtils::IsTouchingScreen()) {
        // While the press lasts only the outline follows the pointer. Nothing is written until
        // release.
        return TileMapDrawFillPreview::instance->Draw(TileAt(*beginFillPos), TileUnderPointer());
    }
    // Reached in the first frame without a touch. Resetting the start afterwards makes the fill
    // happen once.
    FillTileMap(TileAt(*beginFillPos), TileUnderPointer());
    beginFillPos.reset();
    TileMapDrawFillPreview::instance->Dispose();
}

void TileMapEditController::FillTileMap(Vec2i from, Vec2i to) {
    if (SelectedMap() == 0) return;
    const MapLayoutConfigItem& map = Project().currentData.GetMap(SelectedMap());
    // A copy is needed, since map refers to the project's own data and changes with the writes
    // below. If the grid comes out equal, as when the pencil rests on one tile, the redraw is
    // saved.
    const TileGrid before = map.data;
    // Both ends are included and may come in either order: from {5, 2} to {3, 4} covers 9 tiles.
    for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x) {
        for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y) SetMaptileData({x, y}, false);
    }
    if (map.data == before) return;
    ShowSelectedMap();
    // Writing tiles does not change the size, so lines, numbers and cover can stay.
    canvas->CreateTileMap(map);
}

bool TileMapEditController::SetMaptileData(Vec2i tile, bool isAirCraft) {
    // Without a selected map the project is not asked at all and the answer is false.
    return SelectedMap() > 0 && Project().SetTileMapData(SelectedMap(), EditorScreen().selectTile(), tile, isAirCraft);
}

void TileMapEditController::DrawModeAirCraft() {
    if (!isPressOnMap || !StaticUtils::IsTouchingScreen() || indexSelectAircraftPath() < 0) {
        // Releasing the press or having no airway chosen lets go of the point being dragged.
        indexPointDraping = -1;
        return;
    }
    if (StaticUtils::IsBeginTouchScreen()) PressAirway(TileUnderPointer());
    if (indexPointDraping >= 0) DragAirwayPoint(TileUnderPointer());
}

void TileMapEditController::PressAirway(Vec2i tile) {
    // A point that is already on the tile is taken up for dragging. Otherwise the index is
    // negative, and a new point is added if adding was switched on and the tile is accepted.
    indexPointDraping = Project().GetIndexAircraftPoint(SelectedMap(), indexSelectAircraftPath(), tile);
    if (indexPointDraping >= 0 || !SetMaptileData(tile, true) || !isActiveAddPointRx.Get()) return;
    // Adding is switched off again after one point, so the next press cannot add another.
    isActiveAddPointRx.Set(false);
    AddAircraftPoint(SelectedMap(), tile);
}

void TileMapEditController::DragAirwayPoint(Vec2i tile) {
    const Vec2i point = Project().GetAircraftPoints(SelectedMap(), indexSelectAircraftPath()).at(indexPointDraping);
    // The stored point is in grid coordinates and is converted for the comparison. Holding the
    // pointer still on the point's tile therefore causes no update.
    if (!SetMaptileData(tile, true) || tile == Project().GetTileCoordFromArrCoord(SelectedMap(), point)) return;
    Project().UpdateAircraftPoint(SelectedMap(), indexSelectAircraftPath(), indexPointDraping, tile);
    ReLoadPointUI(SelectedMap());
}

void TileMapEditController::ActiveAddAircraftPoint(int index) {
    isActiveAddPointRx.Set(!isActiveAddPointRx.Get());
    // The index is noted when adding is switched on and used at the next press on the map. A
    // second call switches adding off.
    if (isActiveAddPointRx.Get()) indexWillAddPoint = index;
}

void TileMapEditController::AddAircraftPoint(int mapId, Vec2i tile) {
    Project().AddAircraftPoint(mapId, indexSelectAircraftPath(), indexWillAddPoint, tile);
    ReLoadPointUI(mapId);
}

void TileMapEditController::RemoveAircraftPoint(int indexPoint) {
    Project().RemoveAircraftPoint(SelectedMap(), indexSelectAircraftPath(), indexPoint);
    ReLoadPointUI(SelectedMap());
}

void TileMapEditController::SwapAircraftPoint(int index_1, int index_2) {
    Project().SwapAircraftPoint(SelectedMap(), indexSelectAircraftPath(), index_1, index_2);
    ReLoadPointUI(SelectedMap());
}

void TileMapEditController::ReLoadPointUI(int mapId) {
    layoutAircraft->CreateAircraftPoint(Project().currentData.GetMap(mapId));
    // The value itself carries no meaning. It is flipped so that subscribers are notified and the
    // line is drawn again.
    notifyChangedPointRx.Set(!notifyChangedPointRx.Get());
}

void TileMapEditController::DrawAircraftLine() {
    if (indexSelectAircraftPath() < 0) return layoutAircraft->ShowLine({}, {});
    // The line belongs to the selected map, so that map must be on the canvas before it is drawn.
    ShowSelectedMap();
    layoutAircraft->ShowLine(Project().GridOf(SelectedMap()),
                             Project().GetAircraftPoints(SelectedMap(), indexSelectAircraftPath()));
}

}  // namespace redoubt
