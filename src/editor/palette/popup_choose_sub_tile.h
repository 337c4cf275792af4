#pragma once

#include <functional>

#include "editor/palette/sub_tiles.h"
#include "framework/view/view.h"

namespace redoubt {

class Button;

/// Hangs a family's codes below its palette button, a group to a row, until one is picked or a click goes beside them.
/// Their nodes are named "subTile201" ...
class PopupChooseSubTile : public Component {
public:
    /// `position` is the screen point that it hangs from.
    PopupChooseSubTile(int baseTileId, Vec2 position, std::function<void(int)> callback)
        : baseTileId(baseTileId), position(position), callback(std::move(callback)) {}

    View Build();
    void ClosePopup();

private:
    void Start() override;
    View Group(const TileCodes& lSubTiles);
    View Item(int subTileId);
    void Pick(int subTileId);

    int baseTileId;
    Vec2 position;
    std::function<void(int)> callback;
    Ref<Button> btnClose;
    Ref<Node> parentItem;
};

}  // namespace redoubt
