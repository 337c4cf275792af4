/*
 * Offers the commands on one map: counting, resizing, changing the theme, cloning, swapping and
 * generating. All pages are built at once and lie on one stack, and activeView decides which of
 * them is active. Buttons made with Running pass their work through Attempt, so a command that is
 * refused stops where it failed. The commands that rewrite this map change the project first and
 * then have the drawing controller show the map again, whether or not it is the selected one.
 */
#include "editor/commands/popup_map_info_more_options.h"

#include "editor/commands/change_theme_page.h"
#include "editor/commands/generate_page.h"
#include "editor/drawing/tile_map_edit_controller.h"
#include "editor/generator/path_visuals.h"
#include "editor/palette/sub_tiles.h"
#include "editor/palette/tile_icon.h"
#include "editor/project/obstacle_census.h"
#include "editor/project/tile_map_data_manager.h"
#include "editor/screen/editor_widgets.h"
#include "editor/screen/ui_tile_map_editor.h"
#include "engine/core/log.h"

namespace redoubt {
namespace {

struct CloneButton {
    CloneTransform transform;
    const char* name;
    const char* glyph;
    const char* caption;
};

// ClonePage makes one button from each entry, in this order. The names are those of the button
// nodes.
constexpr CloneButton cloneButtons[] = {
    {CloneTransform::KeepOriginal, "btnCloneKeepOriginal", "copy", "as it is"},
    {CloneTransform::RotateRight, "btnCloneRotateRight", "turn_right", "turned right"},
    {CloneTransform::RotateLeft, "btnCloneRotateLeft", "turn_left", "turned left"},
    {CloneTransform::Rotate180, "btnCloneRotate180", "restart", "turned half round"},
    {CloneTransform::FlipVertical, "btnCloneFlipVertical", "flip_vertical", "top and bottom flipped"},
    {CloneTransform::FlipHorizontal, "btnCloneFlipHorizontal", "flip_horizontal", "left and right flipped"},
};

int CountObstacles(int mapId, int code) {
    return ObstaclesIn(Project().CountTilesInCurrentData(mapId, code), Project().GetMapTheme(mapId), code);
}

// The sum ends at the first code that has no reward and holds what was added before it. With
// rewards of 10 and 30 and amounts of 4 and 2 it is 100.
int GoldOf(int mapId, const TileCodes& codes) {
    int gold = 0;
    for (int code : codes) {
        const std::optional<int> reward = ObstacleReward(code);
        if (!reward) {
            Log::Error("[Missing object] theme {}", EnumName(Project().GetMapTheme(mapId)));
            break;
        }
        gold += *reward * CountObstacles(mapId, code);
    }
    return gold;
}

View Times(int amount) {
    return Value(fmt::format("x{}", amount));
}

}  // namespace

View PopupMapInfoMoreOptions::Build() {
    using enum CommandType;
    // The map's row hears of the new theme before the popup closes. The count page was built from
    // the codes of the former theme and would no longer fit.
    const auto onThemeChanged = [this](MapTileTheme theme) {
        if (onChangeTheme) onChangeTheme(theme);
        ClosePopup();
    };
    const View buttons = Grid(3, Gap::Tiny, CommandButton(CountObjects, "count"), CommandButton(ChangeMapSz, "size"),
                              CommandButton(ChangeTheme, "theme"), CommandButton(Clone, "clone"),
                              CommandButton(Swap, "swap"), CommandButton(AI, "generate"));
    // The page for None is the hint that stands in while no command is open.
    const View pages =
        Stack(CommandPage(None, Column(Gap::None, EditorHint("choose a command")).Centered()),
              CommandPage(CountObjects, CountPage()), CommandPage(ChangeMapSz, SizePage()),
              CommandPage(ChangeTheme, Make<ChangeThemePage>(mapId, onThemeChanged)), CommandPage(Clone, ClonePage()),
              CommandPage(Swap, SwapPage()), CommandPage(AI, Make<GeneratePage>(mapId)));
    return Frame(fmt::format("map {}", mapId), Column(Gap::Small, buttons, Divider(), pages.Grow()));
}

void PopupMapInfoMoreOptions::ClosePopup() {
    DockedPopup::ClosePopup();
    // The generated paths are drawn in the world and not inside the popup, so closing has to hide
    // them separately.
    HideRandomPathVisual();
}

View PopupMapInfoMoreOptions::CommandButton(CommandType type, const std::string& caption) {
    // The chosen face is itself a CommandPage, so the mark on the button appears and disappears
    // together with the page of the same type.
    const View button = Pressable(ChoosableButton(CommandPage(type, ChosenFace()), {}, caption)).Name(caption);
    // Pressing the button of the open command sets None and so closes its page. Pressing another
    // one switches directly.
    return Running(button, [this, type] { activeView.Set(activeView.Get() == type ? CommandType::None : type); });
}

View PopupMapInfoMoreOptions::CommandPage(CommandType type, const View& page) {
    return page.Then([this, type](Node& node) {
        // Each page listens for itself, so a new command needs its button and its page but no
        // central switch.
        Subscribe(activeView, [&node, type](CommandType active) { node.SetActive(active == type); });
    });
}

View PopupMapInfoMoreOptions::Running(const View& button, std::function<void()> command) {
    // The node must carry a Button. The command is copied into the handler, so what it captures
    // has to stay valid as long as the button can be clicked.
    return button.Then(
        [this, command](Node& node) { Subscribe(node.Require<Button>().onClick, [command] { Attempt(command); }); });
}

View PopupMapInfoMoreOptions::CountPage() {
    // Theme, codes and amounts are read once, while the popup is built.
    const MapTileTheme theme = Project().GetMapTheme(mapId);
    const TileCodes codes = GetListSubTile({TileCode::BIG_OBSTACLE, TileCode::SMALL_OBSTACLE}, theme);
    const Views counts = Each(codes, [&](int code) {
        return Row(Gap::Small, TileSlot(theme, code, 104), Times(CountObstacles(mapId, code)).Tint(Theme::text))
            .Name(fmt::format("count{}", code));
    });
    return Column(
        Gap::Medium, Grid(2, Gap::Small, counts), Divider(),
        Row(Gap::Small, EditorText("they pay").Grow(), Icon("coin"), Times(GoldOf(mapId, codes)).BIND(txtGolds)));
}

View PopupMapInfoMoreOptions::SizePage() {
    // The size has its columns in x and its rows in y: a map of 12 rows and 20 columns gives {20,
    // 12}.
    const Vec2i size = Project().GetMapSize(mapId);
    return Column(
        Gap::Small, SettingRow("rows", NumberField(std::to_string(size.y)).BIND(inputMapRows)),
        SettingRow("columns", NumberField(std::to_string(size.x)).BIND(inputMapColumns)),
        EditorHint("The top left corner stays. What no longer fits is lost."),
        Running(EditorButton(Tone::green, "grid", "change size").Name("btnChangeMapSz"), [this] { ChangeMapSize(); }));
}

View PopupMapInfoMoreOptions::ClonePage() {
    const Views buttons = Each(cloneButtons, [this](const CloneButton& clone) {
        // The transform is copied into the command, which runs long after this loop has ended.
        return Running(EditorButton(Tone::blue, clone.glyph, clone.caption).Pack(Justify::Start).Name(clone.name),
                       [this, transform = clone.transform] { CloneMap(transform); });
    });
    return Column(Gap::Small, buttons,
                  EditorHint("Gates and two-way steering codes do not turn: check the copy's paths."));
}

View PopupMapInfoMoreOptions::SwapPage() {
    return Column(Gap::Small, SettingRow("with map", NumberField().BIND(inputMapId)),
                  Running(EditorButton(Tone::green, "swap", "swap places").Name("btnSwapMap"), [this] { SwapMap(); }));
}

void PopupMapInfoMoreOptions::ChangeMapSize() {
    // Both fields are read before the project is touched, so a refused number changes nothing.
    const int rows = IntegerIn(*inputMapRows), columns = IntegerIn(*inputMapColumns);
    Project().ChangeMapSize(mapId, rows, columns);
    // The grid has other bounds now, so lines, numbers and camera subject must be made anew.
    // Redrawing the tiles alone would not do.
    Drawing().InitMap(mapId);
    if (onChangeMapSize) onChangeMapSize(rows, columns);
}

void PopupMapInfoMoreOptions::CloneMap(CloneTransform transform) {
    // Grid and airways go through the same transform, so that the airways still fit the turned
    // tiles. TransformAirways is also given a grid, because where a point lands depends on the
    // size.
    Project().CloneMap(
        mapId, [transform](const TileGrid& grid) { return TransformGrid(grid, transform); },
        [transform](const TileGrid& grid, GridPaths airways) {
            return TransformAirways(grid, std::move(airways), transform);
        });
    // The count is read after the cloning and therefore includes the copy.
    EditorScreen().AddNewMap(Project().MapCount());
}

void PopupMapInfoMoreOptions::SwapMap() {
    const int otherId = IntegerIn(*inputMapId);
    // The check stands before both swaps, so an unknown id leaves the list and the project alike.
    if (!Project().HasMap(otherId)) Fail("there is no map {}", otherId);
    EditorScreen().SwapMap(mapId, otherId);
    Project().SwapMap(mapId, otherId);
    EditorScreen().RefreshListTile();
    // The id stays with its place and the contents change, so drawing the same id now shows what
    // was the other map.
    Drawing().InitMap(mapId);
}

}  // namespace redoubt
