/*
 * Moves a map to another theme by pairing its obstacle and decorator tiles with tiles of the new
 * theme. Picking a theme in the dropdown sets `newThemeRx`, which makes each row look up its
 * candidates afresh and offer the first. Clicks on a row step through its candidates. The change
 * button gathers the choices into one mapping, applies it to the project, and then refreshes the
 * views that depend on the theme.
 */
#include "editor/commands/change_theme_page.h"

#include "editor/drawing/tile_map_edit_controller.h"
#include "editor/palette/tile_icon.h"
#include "editor/project/tile_map_data_manager.h"
#include "editor/screen/editor_widgets.h"
#include "editor/screen/ui_tile_map_editor.h"
#include "engine/core/log.h"

namespace redoubt {

View ItemChangeObjectTheme::Build() {
    constexpr float iconSize = 84;
    return Row(Gap::Tiny, TileSlot(oldTheme, tileId, iconSize), Glyph("arrow_right", 32),
               Pressable(TileSlot(Make<TileIcon>().BIND(imgIconNew), iconSize)).BIND(btnChooseNew))
        .Centered();
}

void ItemChangeObjectTheme::Awake() {
    GetNode().name = fmt::format("replace{}", tileId);
    // Steps to the next candidate; `Choose` turns the step past the last one into the first.
    Subscribe(btnChooseNew->onClick, [this] { Choose(idxSelectTile + 1); });
}

void ItemChangeObjectTheme::SetNewTheme(MapTileTheme theme) {
    const TileMapEditorSpriteConfig& spriteCfg = Project().tileCfg;
    newTheme = theme;
    // Candidates come from the old tile's own family, so a small obstacle is never offered as a
    // replacement for a decorator.
    lPossibleObjects = spriteCfg.GetCodes(theme, TileCode::Family(tileId));
    // A big obstacle needs one that covers as many cells, or the map would change shape.
    if (TileCode::Family(tileId) == TileCode::BIG_OBSTACLE) {
        std::erase_if(lPossibleObjects, [&](int code) {
            return spriteCfg.GetTileArea(theme, code) != spriteCfg.GetTileArea(oldTheme, tileId);
        });
    }
    // The former index belonged to the previous theme's list, so the choice starts again at the
    // first candidate.
    Choose(0);
}

void ItemChangeObjectTheme::Choose(std::size_t index) {
    // With 3 candidates, index 3 wraps to 0. An empty list also gives 0, which is why
    // `SelectingNewTile` tests for emptiness before it reads the list.
    idxSelectTile = index < lPossibleObjects.size() ? index : 0;
    imgIconNew->Show(newTheme, SelectingNewTile().value_or(TileCode::NONE));
}

std::optional<int> ItemChangeObjectTheme::SelectingNewTile() const {
    return lPossibleObjects.empty() ? std::nullopt : std::optional(lPossibleObjects[idxSelectTile]);
}

View ChangeThemePage::Build() {
    const MapTileTheme theme = Project().GetMapTheme(mapId);
    // Starts from the map's present theme, so the rows first offer tiles of that same theme.
    newThemeRx.Set(theme);
    const Views rows =
        Each(GetListSubTile({TileCode::SMALL_OBSTACLE, TileCode::BIG_OBSTACLE, TileCode::DECORATOR}, theme),
             [&](int code) { return Make<ItemChangeObjectTheme>(theme, code).BIND(lItems); });
    return Column(Gap::Tiny, ThemePicker(theme).BIND(dropdownTheme),
                  EditorHint("Click a replacement for the next one."), ScrollDown(Grid(2, Gap::Tiny, rows)).Grow(),
                  EditorButton(Tone::green, "globe", "change theme").BIND(btnChangeTheme));
}

void ChangeThemePage::Start() {
    // The dropdown's index is used directly as the enum value, so its entries must follow the
    // order of `MapTileTheme`.
    Subscribe(dropdownTheme->onValueChanged, [this](int index) { newThemeRx.Set(static_cast<MapTileTheme>(index)); });
    Subscribe(newThemeRx, [this](MapTileTheme theme) {
        for (const auto& item : lItems) item->SetNewTheme(theme);
    });
    Subscribe(btnChangeTheme->onClick, [this] { Attempt([this] { ChangeTheme(); }); });
}

// Maps each old tile code to its chosen new one. A single row without a candidate fails the whole
// mapping, so no tile is left out silently. `Fail` must not return, because the next line reads
// the optional.
std::map<int, int> ChangeThemePage::BuildDicMapping() const {
    std::map<int, int> mapping;
    for (const auto& item : lItems) {
        const std::optional<int> replacement = item->SelectingNewTile();
        if (!replacement) Fail("{} has nothing to replace {} with", EnumName(newThemeRx.Get()), item->tileId);
        mapping[item->tileId] = *replacement;
    }
    return mapping;
}

void ChangeThemePage::ChangeTheme() {
    // The mapping is complete before the project is called, so a failure there leaves the map as
    // it was.
    Project().ChangeTheme(mapId, newThemeRx.Get(), BuildDicMapping());
    // These steps come after the project's change, so that the tile list and the drawn map are
    // renewed with the new theme in place. Listeners hear of it last.
    EditorScreen().RefreshListTile();
    Drawing().InitMap(mapId);
    onChanged(newThemeRx.Get());
}

}  // namespace redoubt
