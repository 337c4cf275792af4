#pragma once

#include "framework/popup/base_popup.h"

namespace redoubt {

/// A dialog that pauses the battle and holds the camera still while it is open, if there is a battle.
class PausingPopup : public BasePopup {
protected:
    void Start() override;
    void OnClosePopup(bool isRunAnim) override;

    /// False while somebody else has charge of the pause flag.
    virtual bool RestoresPause() const { return true; }

    bool holdsCamera = true;
    /// What the pause flag becomes when the dialog closes: at first, what it was when the dialog opened.
    bool isFirstPause = true;

private:
    bool hasPaused = false;
};

}  // namespace redoubt
