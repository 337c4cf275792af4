#pragma once

#include "battle/dialogs/pausing_popup.h"
#include "engine/core/task.h"

namespace redoubt {

/// Resumes, restarts or leaves the battle, and leads to the settings and the help.
class PopupPause : public PausingPopup {
public:
    View Build() override;

private:
    void Start() override;
    void Exit();
    Task<> Restart();
    void SetChoosable(bool isChoosable);

    Ref<Button> btnExit;
    Ref<Button> btnRestart;
    Ref<Button> btnCheatTool;
    Ref<Button> btnHelp;
    Ref<Button> btnSetting;
};

}  // namespace redoubt
