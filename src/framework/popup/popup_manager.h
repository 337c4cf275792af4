#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

#include "framework/common/scene_singleton.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

/// Keeps a scene's dialogs as a stack under its node, and gives the back key to the top one or else to the screen.
class PopupManager : public SceneSingleton<PopupManager> {
public:
    /// Builds a new dialog on top. Configure it at once: its `Start` comes later.
    template <std::derived_from<BasePopup> T, class... Args>
    static T& OpenPopup(Args... args) {
        return static_cast<T&>(instance->Open(Make<T>(args...).Name(TypeName<T>())));
    }

    /// The oldest open dialog of exactly this class, or null.
    template <class T>
    static T* GetPopup() {
        return static_cast<T*>(Find(typeid(T)));
    }

    static void ClosePopup(BasePopup& popup);
    /// Without animation, the oldest first.
    static void CloseAllPopup();
    static int countListPopupOpen();

    /// The back key was pressed with no dialog open.
    Signal<> onClickBtnBack;
    /// May withhold that signal.
    std::function<bool()> isCanGoBack = [] { return true; };

private:
    void Update() override;
    void LateUpdate() override;

    BasePopup& Open(const View& view);
    static BasePopup* Find(const std::type_info& type);
    /// Forgets dialogs that were destroyed without being closed.
    std::vector<Ref<BasePopup>>& OpenPopups();

    std::vector<Ref<BasePopup>> lPopups;
    bool playerIsTyping = false;
};

}  // namespace redoubt
