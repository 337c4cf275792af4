/*
 * Runs one palette button, which remembers a chosen code of its family and shares the selected
 * tile with the editor screen. A change of map resets the button to the family's first code in the
 * new theme, and a change of code or map redraws its icon. Clicks write to the screen's selection,
 * and the highlight follows from there.
 */
#include "editor/palette/item_choose_tile_to_draw.h"

#include "editor/palette/sub_tiles.h"
#include "editor/palette/tile_icon.h"
#include "editor/screen/editor_widgets.h"
#include "editor/screen/ui_tile_map_editor.h"
#include "engine/core/random.h"
#include "engine/core/stream.h"

namespace redoubt {

// The random start keeps several highlights from cycling in step.
View TileHighlight() {
    return CyclingFrame(static_cast<float>(Random::Cosmetic().Range(0, 100)));
}

View ItemChooseTileToDraw::Build() {
    return Pressable(Column(Gap::None,
                            TileSlot(Make<TileIcon>().BIND(imgTile), 96).Add(TileHighlight().BIND(imgHighlight)),
                            EditorHint().Wrapped(false).BIND(txtFamily))
                         .AlignItems(Align::Center)
                         .Width(108));
}

// The view must be built by now, since the caption, icon and highlight are used through references
// that Build binds.
void ItemChooseTileToDraw::SetBaseTileId(int baseId) {
    baseTileId = baseId;
    GetNode().name = fmt::format("tile{}", baseId);
    txtFamily->SetText(TileFamilyCaption(baseId));
    selectSubTileRx.Set(baseId);

    UITileMapEditor& screen = EditorScreen();
    // The test is on the family, so the button for 200 also lights up when 203 is selected.
    Subscribe(screen.selectTileRx, [this](int code) { imgHighlight->SetActive(TileCode::Family(code) == baseTileId); });
    Subscribe(screen.selectMapRx, [this] { ChooseFirstCode(); });
    Subscribe(AnyOf(selectSubTileRx, screen.selectMapRx), [this] { ShowChosenCode(); });
    Subscribe(GetNode().Require<Button>().onClick, [this] { OnClick(); });
}

bool ItemChooseTileToDraw::interactable() const {
    return imgTile->HasSprite();
}

void ItemChooseTileToDraw::ChooseFirstCode() {
    if (EditorScreen().selectMap() == 0) return;
    const TileCodes codes = GetListSubTile(baseTileId, EditorScreen().SelectedTheme());
    // A family without codes in this theme, such as ground, keeps the code it had.
    if (!codes.empty()) selectSubTileRx.Set(codes.front());
}

void ItemChooseTileToDraw::ShowChosenCode() {
    if (EditorScreen().selectMap() > 0) imgTile->Show(EditorScreen().SelectedTheme(), selectSubTileRx.Get());
    GetNode().Require<Button>().SetInteractable(interactable());
}

void ItemChooseTileToDraw::OnClick() {
    UITileMapEditor& screen = EditorScreen();
    // While the shown code is not the selected one, a click just selects it. The popup opens on a
    // click after that, and not for a family with nothing to list.
    if (selectSubTileRx.Get() != screen.selectTile()) return screen.selectTileRx.Set(selectSubTileRx.Get());
    if (GetListSubTile(baseTileId, screen.SelectedTheme()).empty()) return;

    const Rect button = RectOf(GetNode()).ScreenRect();
    screen.OpenChooseSubTilePopup(baseTileId, {button.Center().x, button.min.y}, [self = Ref(*this)](int code) {
        // Both values are set: the first changes what the button shows, the second what the screen
        // has selected.
        self->selectSubTileRx.Set(code);
        EditorScreen().selectTileRx.Set(code);
    });
}

}  // namespace redoubt
