#pragma once

#include <functional>

#include "engine/core/task.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

class InputField;
class Text;

/// Uploads the balance log and shows the link to it; or asks for the developer's id.
class PopupAddDataToGGSheet : public BasePopup {
public:
    /// A failure is a toast, and closes the dialog.
    Task<> SetDataResultSave();
    /// `onAccepted` runs once an id is given that no sheet has.
    void SetDataInputUserName(std::function<void()> onAccepted);
    View Build() override;

private:
    void Start() override;
    void ShowOnly(const Ref<Node>& layout);
    Task<> CheckUserName();

    Ref<Button> btnDark, btnSave, btnCopy;
    Ref<Node> layoutInput, layoutResult, layoutSaving;
    Ref<InputField> inputId;
    Ref<Text> txtUrl;
    std::function<void()> callback;
};

}  // namespace redoubt
