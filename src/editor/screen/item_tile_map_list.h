#pragma once

#include "config/enums/modes.h"
#include "framework/view/view.h"

namespace redoubt {

class Button;
class Image;
class Text;

/// One row of the map list. Its node is named "map1", "map2" ...
class ItemTileMapList : public Component {
public:
    static constexpr float height = 150;

    explicit ItemTileMapList(int mapId) : mapId(mapId) {}

    View Build();
    void SetMapInfo(MapTileTheme newTheme, int rows, int columns);
    /// Takes those three from any map of the project.
    void ShowInfoOf(int sourceMapId);
    void OnChangeMapSz(int rows, int columns) { SetMapInfo(theme, rows, columns); }
    void OnChangeTheme(MapTileTheme newTheme) { SetMapInfo(newTheme, nRows, nColumns); }

    const int mapId;

private:
    void Start() override;
    void Select();
    void OpenCommands();
    void Compare();

    Ref<Text> txtInfo;
    Ref<Image> imgHighlight, imgTheme;
    Ref<Button> btnSelect, btnMore, btnCompare;
    /// The points at which the two buttons' popups aim.
    Ref<Node> anchorMore;
    int nRows = 0;
    int nColumns = 0;
    MapTileTheme theme{};
};

}  // namespace redoubt
