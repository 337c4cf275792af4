#pragma once

#include <string>
#include "engine/core/task.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

class CanvasGroup;
class InputField;
class LocalizedText;
class Text;

/// Changes the name that the leaderboards show: free the first time, and for gold after that.
class PopupChangeNickName : public BasePopup {
public:
    /// A name may hold ASCII letters and digits, and whatever from U+00C0 to U+FFFF is no symbol.
    static bool IsContainsSpecialChar(std::string_view text);
    View Build() override;

private:
    void Start() override;
    /// The server keeps a name that it has passed, and would refuse it from then on as the current one.
    bool IsCanPressBtnClose() override { return isCanPressChange; }
    bool IsCanPressBackKey() override { return IsCanPressBtnClose(); }
    static bool IsEnoughGold();
    /// It takes the name as it stood at the press: the field can be edited while the server checks it.
    Task<> TryChange(std::string name, bool isPaid);
    /// Tells the player what is wrong with a name that will not do.
    Task<bool> IsCanChangeName(std::string name);
    void ChangeName(const std::string& name);

    Ref<InputField> txtName;
    Ref<Text> txtPrice;
    Ref<LocalizedText> txtDes;
    Ref<Button> btnChange, btnFree;
    Ref<CanvasGroup> uIGrayscaleBtnChange;
    bool isCanPressChange = true;
};

}  // namespace redoubt
