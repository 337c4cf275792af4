#pragma once

#include "framework/popup/base_popup.h"

namespace redoubt {

/// The cheats of the menu, opened from the settings.
class PopupCheatTool : public BasePopup {
public:
    View Build() override;
};

/// The cheats of a battle, opened from its pause dialog. It offers the tabs that suit the mode.
class PopupCheatToolGamePlay : public BasePopup {
public:
    View Build() override;
};

}  // namespace redoubt
