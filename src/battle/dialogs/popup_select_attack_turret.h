#pragma once

#include "battle/dialogs/pausing_popup.h"
#include "config/enums/objects.h"

namespace redoubt {

class Image;
class LocalizedText;

/// Announces the random mode's gift of a gun, and deals its card however it is closed. The battle waits meanwhile.
class PopupSelectAttackTurret : public PausingPopup {
public:
    PopupSelectAttackTurret() { holdsCamera = false; }
    View Build() override;
    void SetData(ObjectIndex turret);

private:
    void Start() override;
    void OnClosePopup(bool isRunAnim) override;

    Ref<Image> imgTurret;
    Ref<LocalizedText> txtName;
    ObjectIndex indexTurret = ObjectIndex::none;
};

}  // namespace redoubt
