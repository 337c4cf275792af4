#pragma once

#include <functional>

#include "config/enums/modes.h"
#include "editor/project/map_clones.h"
#include "editor/screen/docked_popup.h"
#include "engine/core/observable.h"

namespace redoubt {

class InputField;
class Text;

/// The commands on one map of the project, each on a page of its own. The map need not be the selected one.
class PopupMapInfoMoreOptions : public DockedPopup {
public:
    enum class CommandType { None = -1, CountObjects, ChangeMapSz, ChangeTheme, Clone, Swap, AI };

    using DockedPopup::DockedPopup;

    View Build();
    void ClosePopup() override;

    /// These tell the map's row.
    std::function<void(int rows, int columns)> onChangeMapSize;
    std::function<void(MapTileTheme)> onChangeTheme;

private:
    View CommandButton(CommandType type, const std::string& caption);
    /// Shown only while that command is open.
    View CommandPage(CommandType type, const View& page);
    /// A button that runs a command, and reports if it is refused.
    View Running(const View& button, std::function<void()> command);

    View CountPage();
    View SizePage();
    View ClonePage();
    View SwapPage();
    void ChangeMapSize();
    void CloneMap(CloneTransform transform);
    void SwapMap();

    Observable<CommandType> activeView{CommandType::None};
    Ref<InputField> inputMapRows, inputMapColumns, inputMapId;
    Ref<Text> txtGolds;
};

}  // namespace redoubt
