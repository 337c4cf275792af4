/*
 * Lays out a family's codes as rows joined by small bars, over a button that closes the popup. The
 * map is obscured from the start until the popup closes, whether by a pick or by a click beside
 * the codes. A pick also hands the code to the callback.
 */
#include "editor/palette/popup_choose_sub_tile.h"

#include "editor/drawing/tile_map_edit_controller.h"
#include "editor/palette/item_choose_tile_to_draw.h"
#include "editor/palette/tile_icon.h"
#include "editor/screen/editor_widgets.h"
#include "editor/screen/ui_tile_map_editor.h"

namespace redoubt {
namespace {

constexpr float itemSize = 112;

View Connector(float width, float height) {
    return View().With<Image>(Theme::accent).Size(width, height).Untouchable();
}

}  // namespace

View PopupChooseSubTile::Build() {
    Views rows;
    for (const TileCodes& group : GetSubTileGroups(baseTileId, EditorScreen().SelectedTheme())) {
        // This bar is centred in the width of one item, and rows align at their start, so it meets
        // the first item of the row below.
        rows.push_back(Row(Gap::None, Connector(6, 22)).Centered().Width(itemSize));
        rows.push_back(Group(group));
    }
    return View().Add(View().With<Button>().BIND(btnClose),
                      Column(Gap::None, rows).AlignItems(Align::Start).Pin(Anchor::TopLeft).BIND(parentItem));
}

View PopupChooseSubTile::Group(const TileCodes& lSubTiles) {
    Views items;
    for (int code : lSubTiles) {
        if (!items.empty()) items.push_back(Connector(14, 6));
        items.push_back(Item(code));
    }
    return Row(Gap::None, items);
}

View PopupChooseSubTile::Item(int subTileId) {
    const View slot = TileSlot(EditorScreen().SelectedTheme(), subTileId, itemSize)
                          .Add(TileHighlight().Hidden(subTileId != EditorScreen().selectTile()));
    // The click is subscribed once the node exists, because the button is looked up on it.
    return Pressable(slot).Name(fmt::format("subTile{}", subTileId)).Then([this, subTileId](Node& node) {
        Subscribe(node.Require<Button>().onClick, [this, subTileId] { Pick(subTileId); });
    });
}

void PopupChooseSubTile::Start() {
    Subscribe(btnClose->onClick, [this] { ClosePopup(); });
    // The column is pinned by its left corner, so half an item brings the first item's middle
    // under the point. At a scale factor of 1.5 that is 56 * 1.5 = 84.
    parentItem->SetPosition(position - Vec2{itemSize / 2 * Canvas::ScaleFactor(), 0});
    Drawing().SetObscureMap(true);
}

void PopupChooseSubTile::Pick(int subTileId) {
    ClosePopup();
    if (callback) callback(subTileId);
}

// Ways of closing must come through here, since this undoes the obscuring that Start switched on.
void PopupChooseSubTile::ClosePopup() {
    GetNode().Destroy();
    Drawing().SetObscureMap(false);
}

}  // namespace redoubt
