#pragma once

#include <optional>

#include "config/enums/objects.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

class Image;
class LocalizedText;

/// Announces the random mode's gift of a gun, and deals its card however it is closed. The battle waits meanwhile.
class PopupSelectAttackTurret : public BasePopup {
public:
    View Build() override;
    void SetData(ObjectIndex turret);

private:
    void Start() override;
    void OnClosePopup(bool isRunAnim) override;

    Ref<Image> imgTurret;
    Ref<LocalizedText> txtName;
    /// The pause flag as the dialog found it, once it has paused.
    std::optional<bool> isAfterPause;
    ObjectIndex indexTurret = ObjectIndex::none;
};

}  // namespace redoubt
