/*
 * Shows a tile code as three stacked pictures, the ground below, then the tile, then its mark, and
 * can set such an icon in a padded square.
 */
#include "editor/palette/tile_icon.h"

#include "editor/project/tile_map_data_manager.h"
#include "map/model/tile_code.h"
#include "widgets/kit/surfaces.h"

namespace redoubt {

View TileIcon::Build() {
    return View().Add(Picture().BIND(imgGround), Picture().BIND(imgPicture), Picture().BIND(imgMark));
}

void TileIcon::Show(MapTileTheme theme, int code) {
    const TileMapEditorSpriteByCodeConfig& tile = Project().tileCfg.GetTile(theme, code);
    // Without a tile picture the ground is left out too, so an unknown code leaves no bare ground
    // behind; Clear relies on this.
    imgGround->SetSprite(tile.sprite ? Project().tileCfg.GetSprite(theme, TileCode::GROUND) : Sprite());
    imgPicture->SetSprite(tile.sprite);
    imgMark->SetSprite(tile.mark);
}

bool TileIcon::HasSprite() const {
    return static_cast<bool>(imgPicture->GetSprite());
}

View TileSlot(MapTileTheme theme, int code, float size) {
    // Show runs once the node exists, as it needs the images that Build binds.
    return TileSlot(Make<TileIcon>().Then([=](Node& node) { node.Require<TileIcon>().Show(theme, code); }), size);
}

View TileSlot(const View& icon, float size) {
    return Well(icon).Padding(9).Size(size);
}

}  // namespace redoubt
