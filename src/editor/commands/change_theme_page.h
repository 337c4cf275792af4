#pragma once

#include <functional>
#include <map>
#include <optional>

#include "editor/palette/sub_tiles.h"
#include "engine/core/observable.h"
#include "framework/view/view.h"

namespace redoubt {

class Button;
class Dropdown;
class TileIcon;

/// Chooses what one obstacle or scenery code becomes in another theme. Its node is named "replace410" ...
class ItemChangeObjectTheme : public Component {
public:
    ItemChangeObjectTheme(MapTileTheme oldTheme, int tileId) : tileId(tileId), oldTheme(oldTheme) {}

    View Build();
    /// Offers that theme's codes of the same family and size, beginning with the first.
    void SetNewTheme(MapTileTheme theme);
    /// None if the theme has no such code.
    std::optional<int> SelectingNewTile() const;

    const int tileId;

private:
    void Awake() override;
    void Choose(std::size_t index);

    Ref<TileIcon> imgIconNew;
    Ref<Button> btnChooseNew;
    MapTileTheme oldTheme, newTheme{};
    TileCodes lPossibleObjects;
    std::size_t idxSelectTile = 0;
};

/// Gives a map another theme, with a replacement for each code that belongs to the present one.
class ChangeThemePage : public Component {
public:
    ChangeThemePage(int mapId, std::function<void(MapTileTheme)> onChanged)
        : mapId(mapId), onChanged(std::move(onChanged)) {}

    View Build();

private:
    void Start() override;
    std::map<int, int> BuildDicMapping() const;
    void ChangeTheme();

    int mapId;
    std::function<void(MapTileTheme)> onChanged;
    Ref<Dropdown> dropdownTheme;
    Ref<Button> btnChangeTheme;
    std::vector<Ref<ItemChangeObjectTheme>> lItems;
    Observable<MapTileTheme> newThemeRx;
};

}  // namespace redoubt
