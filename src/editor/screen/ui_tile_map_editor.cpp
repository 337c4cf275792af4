/*
 * Runs the map editor's main screen: it connects the map list, palette, tools and buttons to the
 * project, and opens the popups. Its widgets meet through shared reactive values: the selected map
 * and tile, whether airways are being edited, and whether the data has changed. Update refreshes
 * the last of these and the status line every frame. OpenPreview stores the screen's state before
 * it leaves the scene, and Start hands it to Restore on return.
 */
#include "editor/screen/ui_tile_map_editor.h"

#include "editor/airways/popup_aircraft_paths.h"
#include "editor/commands/popup_compare_map.h"
#include "editor/commands/popup_map_info_more_options.h"
#include "editor/drawing/map_framer.h"
#include "editor/drawing/tile_map_edit_controller.h"
#include "editor/palette/item_choose_tile_to_draw.h"
#include "editor/palette/popup_choose_sub_tile.h"
#include "editor/palette/sub_tiles.h"
#include "editor/paths/popup_gen_paths.h"
#include "editor/preview/preview_tilemap_controller.h"
#include "editor/project/tile_map_data_manager.h"
#include "editor/screen/editor_widgets.h"
#include "editor/screen/item_tile_map_list.h"
#include "editor/screen/popup_config_create_tile_map.h"
#include "engine/core/stream.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "framework/camera/camera_controller.h"
#include "framework/utils/input.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

// The result is dereferenced unchecked, so the camera controller must exist and carry this
// component. The same holds for Zoom.
CameraComponent_pan& Pan() {
    return *CameraController::instance->GetCameraComponent<CameraComponent_pan>();
}

CameraComponent_zoom& Zoom() {
    return *CameraController::instance->GetCameraComponent<CameraComponent_zoom>();
}

// The checks run from the most basic obstacle to the finest detail, and the first that applies
// gives the text. Later ones rely on earlier ones: the tile is described only once a map is
// selected, drawn and open to editing.
std::string StatusOf(const UITileMapEditor& screen) {
    const int selected = screen.selectMap(), drawn = Drawing().DrawnMap();
    if (selected == 0) return Project().MapCount() > 0 ? "select a map in the list" : "make a new map";
    if (drawn != selected) return fmt::format("this is map {}, but the tools work on map {}", drawn, selected);
    if (!screen.isAllowEdit()) return "switch on \"edit\" to draw; the right button pans, the wheel zooms";
    if (screen.drawMode() != DrawTileMapMode::Aircraft) {
        return fmt::format("drawing {}: {}", screen.selectTile(), DescribeTile(screen.selectTile()));
    }
    if (Drawing().indexSelectAircraftPath() < 0) return "open \"airways\" and select one";
    return Drawing().isActiveAddPointRx.Get() ? "click the cell for the new point" : "drag a point to move it";
}

}  // namespace

void UITileMapEditor::Start() {
    // The palette is filled first, because Restore looks up its buttons by index and because
    // RefreshListTile resets the selected tile, which would undo a restored one.
    RefreshListTile();
    BindMapList();
    BindButtons();
    BindTools();
    if (*settingsBeforePreview) Restore(**settingsBeforePreview);
    // This is subscribed after Restore, so it cannot react while Restore has set only some of the
    // values.
    Subscribe(selectMapRx, [this] { KeepTileInTheme(); });
    Subscribe(Application::OnQuit(), [] { Project().Save(); });
    TakeUpPencil().Forget();
}

void UITileMapEditor::Update() {
    if (StaticUtils::IsPressCombinationCtrl(Key::S)) Save();
    if (StaticUtils::IsPressCombinationCtrl(Key::P)) OpenPreview();
    // The project is asked every frame, and the save button follows this value through the
    // subscription in BindButtons.
    isDataChangedRx.Set(Project().IsDataHaveChanged());
    txtStatus->SetText(StatusOf(*this));
}

// Needs a selected map, since id 0 stands for none. KeepTileInTheme checks for that before it
// calls this.
MapTileTheme UITileMapEditor::SelectedTheme() const {
    return Project().GetMapTheme(selectMap());
}

// The mode is read from the toggles and stored nowhere else, so it cannot drift from what the tool
// bar shows.
DrawTileMapMode UITileMapEditor::drawMode() const {
    if (toggleAirCraft->IsOn()) return DrawTileMapMode::Aircraft;
    if (togglePencil->IsOn()) return DrawTileMapMode::Pencil;
    return toggleFill->IsOn() ? DrawTileMapMode::Fill : DrawTileMapMode::none;
}

bool UITileMapEditor::isAllowEdit() const {
    return toggleAllowEdit->IsOn();
}

void UITileMapEditor::BindMapList() {
    Subscribe(btnCreateNew->onClick, [this] { CreateMap(); });
    Subscribe(inputGotoMap->onEndEdit, [this] {
        // Text that is no integer is ignored without a toast, so leaving the field empty does
        // nothing.
        if (const auto mapId = TryIntegerIn(*inputGotoMap)) ScrollToMap(*mapId);
    });
    // Map ids start at 1, and the rows are added in that order, so that map n sits at index n - 1
    // of lItemTileMapList.
    for (int mapId = 1; mapId <= Project().MapCount(); ++mapId) AddNewMap(mapId);
}

void UITileMapEditor::BindButtons() {
    Subscribe(selectMapRx, [this](int mapId) {
        btnPreview->SetInteractable(mapId > 0);
        btnGenPaths->SetInteractable(mapId > 0);
    });
    Subscribe(isDataChangedRx, [this](bool isChanged) { btnSave->SetInteractable(isChanged); });
    Subscribe(isSelectAircraftRx, [this](bool isOn) { txtBtnGenPaths->SetText(isOn ? "airways" : "paths"); });
    Subscribe(btnSave->onClick, [this] { Save(); });
    Subscribe(btnPreview->onClick, [this] { OpenPreview(); });
    Subscribe(btnGenPaths->onClick, [this] { OpenGenPathsPopup(selectMap()); });
}

void UITileMapEditor::BindTools() {
    const std::array tools{togglePencil, toggleFill, toggleAirCraft};
    // The lambda copies the array and the toggle, since it outlives this function and the loop's
    // variables.
    for (const Ref<Toggle>& tool : tools) {
        // Exactly one tool is in hand, also after a click on that one.
        Subscribe(tool->onValueChanged, [this, tools, tool] {
            // Clicking the fill tool while it is on switches it off, and this loop switches it on
            // again. Setting the toggles without notice keeps the loop from setting off this
            // handler once more.
            for (const Ref<Toggle>& each : tools) each->SetIsOnWithoutNotify(each == tool);
            isSelectAircraftRx.Set(toggleAirCraft->IsOn());
        });
    }
}

Task<> UITileMapEditor::TakeUpPencil() {
    co_await DelayFrames(2);
    togglePencil->SetIsOn(true);
}

void UITileMapEditor::KeepTileInTheme() {
    if (selectMap() == 0) return;
    // Say the tile's family offers codes 31 and 32 in the new theme. A selected 32 stays, while a
    // selected 33 is replaced by 31. If the family offers none, the tile is left as it is.
    const TileCodes codes = GetListSubTile(TileCode::Family(selectTile()), SelectedTheme());
    if (!codes.empty() && std::ranges::count(codes, selectTile()) == 0) selectTileRx.Set(codes.front());
}

void UITileMapEditor::RefreshListTile() {
    parentTileToDraw->DestroyChildren();
    // The references go together with the nodes they point to, so that the list holds just the new
    // buttons, in the order of tileFamilies.
    lItemTilesToDraw.clear();
    selectTileRx.Set(TileCode::GROUND);
    for (int family : tileFamilies) {
        ItemChooseTileToDraw& button = AddItem<ItemChooseTileToDraw>(*parentTileToDraw);
        button.SetBaseTileId(family);
        lItemTilesToDraw.emplace_back(button);
    }
}

// Appends at the end, so it must be called with ids in rising order; SwapMap finds a row by its id
// less one.
ItemTileMapList& UITileMapEditor::AddNewMap(int mapId) {
    ItemTileMapList& row = AddItem<ItemTileMapList>(*parentMap, mapId);
    row.ShowInfoOf(mapId);
    lItemTileMapList.emplace_back(row);
    return row;
}

// The rows stay where they are and keep their ids; only the theme and size shown change places.
// For maps 2 and 5, the row at index 1 takes map 5's info. ShowInfoOf reads the project at once,
// so this is right only while the project still holds both maps in their old order.
void UITileMapEditor::SwapMap(int mapId_1, int mapId_2) {
    lItemTileMapList.at(mapId_1 - 1)->ShowInfoOf(mapId_2);
    lItemTileMapList.at(mapId_2 - 1)->ShowInfoOf(mapId_1);
}

void UITileMapEditor::ScrollToMap(int mapId) {
    const float rowPitch = ItemTileMapList::height + Gap::Tiny;
    // Map 1 gives offset 0, and map 3 gives two pitches, which is 300 plus two gaps.
    scrollListMaps->SetOffset({0, rowPitch * (static_cast<float>(mapId) - 1)});
}

// Tests only the height of the node's position, not its whole extent, so a node half cut off can
// still count as in view. Both edges count as inside.
bool UITileMapEditor::IsInListView(const Node& node) const {
    const Rect view = scrollListMaps->Viewport().ScreenRect();
    return view.min.y <= node.Position().y && node.Position().y <= view.max.y;
}

void UITileMapEditor::CreateMap() {
    // With 7 maps the popup asks about map 8. Once the project has added it, MapCount() is 8,
    // which is the id of the new row. If the project throws, no row is added.
    OpenConfigNewMapPopup(Project().MapCount() + 1, [this](int rows, int columns, MapTileTheme theme) {
        Project().AddNewMap(rows, columns, theme);
        AddNewMap(Project().MapCount());
    });
}

void UITileMapEditor::Save() {
    if (Attempt([] { Project().Save(); })) ToastManager::DisplayNoLocalizedToast("saved");
}

void UITileMapEditor::OpenPreview() {
    // The shortcut in Update gets here without the button, so the button's disabled state is not
    // enough to keep out a missing selection.
    if (selectMap() == 0) return;
    EditorTileMapSceneSettings settings{.selectTile = selectTile(),
                                        .selectMap = selectMap(),
                                        .drawMode = drawMode(),
                                        .scrollListMapPos = scrollListMaps->NormalizedPosition(),
                                        .cameraPos = Pan().CameraPosition(),
                                        .cameraZoom = Zoom().CameraZoom()};
    // The codes are saved in the order of the palette's buttons, and Restore gives them back by
    // the same index.
    for (const auto& button : lItemTilesToDraw) settings.lSubTileSelect.push_back(button->selectSubTileRx.Get());
    *settingsBeforePreview = std::move(settings);

    // The map's id is set before the scene is loaded, so that it is there when the preview starts.
    PreviewTilemapController::mapIdRx->Set(selectMap());
    Scenes::Load(SceneName::preview);
}

// Expects a filled palette and tools that are already bound, so that switching one on also updates
// isSelectAircraftRx.
void UITileMapEditor::Restore(const EditorTileMapSceneSettings& settings) {
    selectTileRx.Set(settings.selectTile);
    selectMapRx.Set(settings.selectMap);
    togglePencil->SetIsOn(settings.drawMode == DrawTileMapMode::Pencil);
    toggleFill->SetIsOn(settings.drawMode == DrawTileMapMode::Fill);
    toggleAirCraft->SetIsOn(settings.drawMode == DrawTileMapMode::Aircraft);
    // The settings hold no edit switch, so editing is off after a preview even if it was on
    // before.
    toggleAllowEdit->SetIsOn(false);
    scrollListMaps->SetNormalizedPosition(settings.scrollListMapPos);
    Pan().SetCameraPosition(settings.cameraPos);
    Zoom().SetCameraZoom(settings.cameraZoom);
    MapFramer::instance->KeepCameraOnce();
    for (std::size_t i = 0; i < settings.lSubTileSelect.size(); ++i) {
        // If more codes were saved than there are buttons, at() throws instead of reading past the
        // end.
        lItemTilesToDraw.at(i)->selectSubTileRx.Set(settings.lSubTileSelect[i]);
    }
}

/// Over whatever is open already, which it covers until it is closed.
template <class Popup>
Popup& UITileMapEditor::Dock(int mapId) {
    // The new popup becomes the dock's last child, which is what DockedPopup::IsInFront looks for.
    return AddItem<Popup>(*dock, mapId);
}

void UITileMapEditor::OpenChooseSubTilePopup(int baseTileId, Vec2 position, std::function<void(int)> callback) {
    AddItem<PopupChooseSubTile>(*parentPopup, baseTileId, position, std::move(callback));
}

void UITileMapEditor::OpenConfigNewMapPopup(int mapId, std::function<void(int, int, MapTileTheme)> callback) {
    // The callback is set right after the popup is added. Confirm skips an empty one, so without
    // this line OK would just close the popup.
    AddItem<PopupConfigCreateTileMap>(*parentPopup, mapId).actionClose = std::move(callback);
}

void UITileMapEditor::OpenGenPathsPopup(int mapId) {
    // The tool in hand decides at the moment of opening, in line with the button's caption.
    // Changing the tool later does not swap a popup that is already open.
    if (drawMode() == DrawTileMapMode::Aircraft) {
        Dock<PopupAircraftPaths>(mapId);
    } else {
        Dock<PopupGenPaths>(mapId);
    }
}

void UITileMapEditor::OpenMapInfoMoreOptionsPopup(Node& anchor, int mapId, SizeCallback onChangeMapSize,
                                                  ThemeCallback onChangeTheme) {
    PopupMapInfoMoreOptions& popup = Dock<PopupMapInfoMoreOptions>(mapId);
    // Without an anchor the popup's triangle stays hidden, so this call is also what makes it
    // appear.
    popup.PointAt(anchor);
    popup.onChangeMapSize = std::move(onChangeMapSize);
    popup.onChangeTheme = std::move(onChangeTheme);
}

void UITileMapEditor::OpenCompareMapPopup(int mapId) {
    Dock<PopupCompareMap>(mapId);
}

}  // namespace redoubt
