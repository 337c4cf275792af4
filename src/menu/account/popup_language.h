#pragma once

#include <functional>
#include "engine/platform/system_language.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

class AutoScrollViewVer;
class Text;

/// What a language calls itself; empty for one that the game cannot name.
std::string LanguageName(SystemLanguage language);

class ItemLangPresenter : public Component {
public:
    View Build();
    /// `callBack` runs once the player has switched to this language.
    void SetData(SystemLanguage language, const std::string& text, std::function<void()> callBack);

private:
    void ShowSelected(bool isSelected);

    Ref<Button> btnPress;
    Ref<Text> txt;
};

/// Lists the supported languages. Choosing one changes every label at once.
class PopupLanguage : public BasePopup {
public:
    View Build() override;

private:
    void Start() override;

    Ref<Node> parent;
    Ref<AutoScrollViewVer> autoScrollView;
};

}  // namespace redoubt
