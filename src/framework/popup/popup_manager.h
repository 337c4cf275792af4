#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

#include "framework/assets/asset_manager.h"
#include "framework/common/scene_singleton.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

/// Keeps a scene's dialogs as a stack under its node, and gives the back key to the top one or else to the screen.
class PopupManager : public SceneSingleton<PopupManager> {
public:
    /// Builds a new dialog on top from its template, which bears its class's name. Configure it at once: its `Start`
    /// comes later.
    template <std::derived_from<BasePopup> T>
    static T& OpenPopup() {
        const std::string& name = TypeName<T>();
        AssetManager::ProvideTemplate(instance->pathPopupFolder, name, Make<T>());
        return instance->Open(name).GetNode().template Require<T>();
    }
    /// A dialog made for one call, such as a stand-in for a window of the device, is built on the spot.
    template <std::derived_from<BasePopup> T, class... Args>
        requires(sizeof...(Args) > 0)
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
    /// Where the catalogue keeps the dialogs' templates.
    std::string pathPopupFolder = "popup";

private:
    void Update() override;
    void LateUpdate() override;

    BasePopup& Open(const std::string& name);
    BasePopup& Open(const View& view);
    BasePopup& Track(Node& node);
    static BasePopup* Find(const std::type_info& type);
    /// Forgets dialogs that were destroyed without being closed.
    std::vector<Ref<BasePopup>>& OpenPopups();

    std::vector<Ref<BasePopup>> lPopups;
    bool playerIsTyping = false;
};

}  // namespace redoubt
