#pragma once

#include "engine/core/observable.h"
#include "framework/view/view.h"

namespace redoubt {

class Image;
class Text;
class TileIcon;

/// The palette's button for one family of tiles. A click selects the code that it shows, and a second one offers the
/// family's others. Its node is named "tile100", "tile200" ...
class ItemChooseTileToDraw : public Component {
public:
    View Build();
    /// Call it once. The button follows the screen's selections from here on, and not only from its first frame, so
    /// that a code chosen for it afterwards stays.
    void SetBaseTileId(int baseId);
    bool interactable() const;

    /// The family's chosen code.
    Observable<int> selectSubTileRx;

private:
    void ChooseFirstCode();
    void ShowChosenCode();
    void OnClick();

    Ref<Image> imgHighlight;
    Ref<TileIcon> imgTile;
    Ref<Text> txtFamily;
    int baseTileId = 0;
};

/// The frame of a selected tile, at its own point of the colour cycle.
View TileHighlight();

}  // namespace redoubt
