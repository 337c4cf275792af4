#pragma once

#include "engine/core/task.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

class InputField;
class LocalizedText;

/// Asks the server to delete the account, once the player has typed a phrase. If the server agrees, the local saves
/// are deleted and the game quits.
class PopupDeleteAccount : public BasePopup {
public:
    static constexpr int deleteAfterDays = 30;

    View Build() override;

private:
    void Start() override;
    Task<> Delete();

    Ref<LocalizedText> txtDesc;
    Ref<InputField> inputAgree;
    Ref<Button> btnYes;
};

}  // namespace redoubt
