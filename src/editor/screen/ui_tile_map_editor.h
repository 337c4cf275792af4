#pragma once

#include <optional>

#include "config/enums/modes.h"
#include "editor/screen/editor_scene_settings.h"
#include "engine/core/global.h"
#include "engine/core/observable.h"
#include "engine/core/task.h"
#include "framework/common/scene_singleton.h"
#include "framework/view/view.h"
#include "map/model/tile_code.h"

namespace redoubt {

class Button;
class InputField;
class ItemChooseTileToDraw;
class ItemTileMapList;
class Text;
class Toggle;
class ScrollRect;

/// The frame of the editor: tools, palette, map list and popups. It holds the two selections that all the rest follows.
class UITileMapEditor : public SceneSingleton<UITileMapEditor> {
public:
    using SizeCallback = std::function<void(int rows, int columns)>;
    using ThemeCallback = std::function<void(MapTileTheme)>;

    View Build();

    int selectTile() const { return selectTileRx.Get(); }
    int selectMap() const { return selectMapRx.Get(); }
    /// Needs a selected map.
    MapTileTheme SelectedTheme() const;
    DrawTileMapMode drawMode() const;
    bool isAllowEdit() const;

    void OpenChooseSubTilePopup(int baseTileId, Vec2 position, std::function<void(int)> callback);
    void OpenConfigNewMapPopup(int mapId, std::function<void(int rows, int columns, MapTileTheme)> callback);
    /// The airways with the aircraft tool, otherwise the path check.
    void OpenGenPathsPopup(int mapId);
    void OpenMapInfoMoreOptionsPopup(Node& anchor, int mapId, SizeCallback onChangeMapSize,
                                     ThemeCallback onChangeTheme);
    void OpenCompareMapPopup(int mapId);

    /// Appends the row of a map that the project has, and gives it.
    ItemTileMapList& AddNewMap(int mapId);
    /// Exchanges what two rows say. Call it before the project swaps the maps.
    void SwapMap(int mapId_1, int mapId_2);
    /// Builds the palette anew, and selects ground.
    void RefreshListTile();
    void ScrollToMap(int mapId);
    bool IsInListView(const Node& node) const;

    Observable<int> selectTileRx{TileCode::GROUND};
    /// 0 while there is none.
    Observable<int> selectMapRx{0};
    Observable<bool> isSelectAircraftRx;
    Observable<bool> isDataChangedRx;

private:
    inline static Global<std::optional<EditorTileMapSceneSettings>> settingsBeforePreview;

    void Start() override;
    void Update() override;

    View ToolBar();
    View MapList();
    View Workspace();
    void BindMapList();
    void BindButtons();
    void BindTools();
    Task<> TakeUpPencil();
    void KeepTileInTheme();
    void CreateMap();
    void Save();
    void OpenPreview();
    void Restore(const EditorTileMapSceneSettings& settings);
    template <class Popup>
    Popup& Dock(int mapId);

    Ref<Button> btnCreateNew, btnSave, btnUndo, btnPreview, btnGenPaths;
    Ref<Text> txtBtnSave, txtBtnUndo, txtBtnPreview, txtBtnGenPaths, txtStatus;
    Ref<Toggle> togglePencil, toggleFill, toggleAirCraft, toggleAllowEdit;
    Ref<Node> parentMap, parentTileToDraw, parentPopup, dock;
    Ref<ScrollRect> scrollListMaps;
    Ref<InputField> inputGotoMap;
    std::vector<Ref<ItemChooseTileToDraw>> lItemTilesToDraw;
    std::vector<Ref<ItemTileMapList>> lItemTileMapList;
};

inline UITileMapEditor& EditorScreen() {
    return *UITileMapEditor::instance;
}

}  // namespace redoubt
