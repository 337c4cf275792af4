/*
 * Shows one map as a row with its number, theme and size, and starts the commands that belong to
 * it. The row keeps its own copy of theme and size, which SetMapInfo renews together with the text
 * and icon. Selection is shared through the screen's selectMapRx, to which each row listens in
 * order to show or hide its own frame.
 */
#include "editor/screen/item_tile_map_list.h"

#include "editor/drawing/tile_map_edit_controller.h"
#include "editor/project/side_files.h"
#include "editor/project/tile_map_data_manager.h"
#include "editor/screen/editor_widgets.h"
#include "editor/screen/ui_tile_map_editor.h"
#include "engine/core/enum_names.h"
#include "framework/utils/files.h"

namespace redoubt {
namespace {

constexpr float rowButtonSize = 64;

}  // namespace

View ItemTileMapList::Build() {
    const View info =
        Row(Gap::Small, Icon({}, 60).BIND(imgTheme), EditorText().TextSize(Theme::smallestText).Grow().BIND(txtInfo));
    // The commands panel points at the right edge of the button that opened it.
    const View more =
        IconButton("menu", Tone::slate, rowButtonSize).Add(View().Size(0).Pin(Anchor::Right).BIND(anchorMore));
    const View buttons =
        Column(Gap::None, more.BIND(btnMore), IconButton("compare", Tone::slate, rowButtonSize).BIND(btnCompare));
    return Card(Row(Gap::None, Pressable(info).AlignSelf(Align::Stretch).Grow().BIND(btnSelect), buttons))
        .Padding({Gap::Small, 8, Gap::Small, Gap::Small})
        .Height(height)
        .Add(CyclingFrame().BIND(imgHighlight))
        .Then([this](Node& node) { node.name = fmt::format("map{}", mapId); });
}

void ItemTileMapList::Start() {
    // Each row compares the new selection with its own id, so the old row's frame goes out without
    // the new row knowing of it.
    Subscribe(EditorScreen().selectMapRx, [this](int selected) { imgHighlight->SetActive(selected == mapId); });
    Subscribe(btnSelect->onClick, [this] { Select(); });
    Subscribe(btnMore->onClick, [this] { OpenCommands(); });
    Subscribe(btnCompare->onClick, [this] { Compare(); });
}

void ItemTileMapList::SetMapInfo(MapTileTheme newTheme, int rows, int columns) {
    // The values are stored so that a change of one part can pass the others on: OnChangeMapSz
    // reuses the theme, and OnChangeTheme reuses rows and columns.
    theme = newTheme;
    nRows = rows;
    nColumns = columns;
    txtInfo->SetText(fmt::format("map {}\n{}\nrows: {}\ncolumns: {}", mapId, EnumName(theme), nRows, nColumns));
    imgTheme->SetSprite(Project().tileCfg.GetSprite(theme, TileCode::BASE));
}

void ItemTileMapList::ShowInfoOf(int sourceMapId) {
    const Vec2i size = Project().GetMapSize(sourceMapId);
    // The size holds columns in x and rows in y, so (20, 11) becomes 11 rows and 20 columns. The
    // row's own mapId stays in the text even if sourceMapId is another map.
    SetMapInfo(Project().GetMapTheme(sourceMapId), size.y, size.x);
}

void ItemTileMapList::Select() {
    // The selection is set first, since ShowSelectedMap takes no id. Saving it for other processes
    // comes last and inside Attempt, so a failure there leaves the map selected and shown.
    EditorScreen().selectMapRx.Set(mapId);
    Drawing().ShowSelectedMap();
    Attempt([this] { InterProcessCommunicationModel::Save({mapId}); });
}

void ItemTileMapList::OpenCommands() {
    // Both callbacks hold a plain pointer to this row, so they may be called only while the row
    // exists.
    EditorScreen().OpenMapInfoMoreOptionsPopup(*anchorMore, mapId,
                                               std::bind_front(&ItemTileMapList::OnChangeMapSz, this),
                                               std::bind_front(&ItemTileMapList::OnChangeTheme, this));
}

void ItemTileMapList::Compare() {
    if (Project().oldData) return EditorScreen().OpenCompareMapPopup(mapId);
    ToastManager::DisplayNoLocalizedToast("cannot found: " + StaticUtils::ToFriendlyPath(Project().oldDataFilePath()));
}

}  // namespace redoubt
