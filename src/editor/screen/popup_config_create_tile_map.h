#pragma once

#include <functional>

#include "config/enums/modes.h"
#include "framework/view/view.h"

namespace redoubt {

class Button;
class Dropdown;
class InputField;
class Text;

/// Asks for the size and theme of a new map.
class PopupConfigCreateTileMap : public Component {
public:
    explicit PopupConfigCreateTileMap(int mapId) : mapId(mapId) {}

    View Build();

    /// It refuses the answer by throwing, and the popup then stays open.
    std::function<void(int rows, int columns, MapTileTheme)> actionClose;

private:
    void Start() override;
    void Confirm();

    int mapId;
    Ref<Text> txtDesc;
    Ref<InputField> inputRows, inputColumns;
    Ref<Dropdown> dropdownTheme;
    Ref<Button> btnOk;
};

}  // namespace redoubt
