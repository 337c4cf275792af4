/*
 * Keeps the open dialogs in a list, newest last, and routes the back key. Both ways of opening end
 * in `Track`, and a dialog leaves the list before it is asked to close, so one still animating its
 * close no longer counts as open.
 */
#include "framework/popup/popup_manager.h"

#include "engine/platform/input.h"
#include "engine/ui/controls/input_field.h"
#include "framework/popup/back_key_claim.h"

namespace redoubt {

BasePopup& PopupManager::Open(const std::string& name) {
    return Track(Instantiate(AssetManager::LoadTemplate(pathPopupFolder, name), GetNode(), name));
}

BasePopup& PopupManager::Open(const View& view) {
    return Track(view.AddTo(GetNode()));
}

BasePopup& PopupManager::Track(Node& node) {
    BasePopup& popup = node.Require<BasePopup>();
    lPopups.emplace_back(popup);
    return popup;
}

std::vector<Ref<BasePopup>>& PopupManager::OpenPopups() {
    std::erase(lPopups, nullptr);
    return lPopups;
}

BasePopup* PopupManager::Find(const std::type_info& type) {
    if (!instance) return nullptr;
    for (const auto& open : instance->OpenPopups()) {
        if (BasePopup& popup = *open; typeid(popup) == type) return &popup;
    }
    return nullptr;
}

void PopupManager::ClosePopup(BasePopup& popup) {
    // Closing twice is harmless: the second time nothing is erased and `RequestClose` returns
    // early.
    std::erase(instance->lPopups, &popup);
    popup.RequestClose(true);
}

void PopupManager::CloseAllPopup() {
    // The list is emptied before the first request, so dialogs that open or close others meanwhile
    // do not disturb this loop.
    for (const auto& popup : std::exchange(instance->OpenPopups(), {})) popup->RequestClose(false);
}

int PopupManager::countListPopupOpen() {
    return static_cast<int>(instance->OpenPopups().size());
}

void PopupManager::Update() {
    if (!Input::Down(Key::Escape) || playerIsTyping || BackKeyClaim::IsClaimed()) return;
    // This call also drops destroyed dialogs, which keeps `back()` below valid. A top dialog that
    // refuses the key still uses it up.
    if (OpenPopups().empty()) {
        if (isCanGoBack()) onClickBtnBack.Emit();
    } else if (BasePopup& top = *lPopups.back(); top.canCloseByBackKey && top.IsCanPressBackKey()) {
        ClosePopup(top);
    }
}

void PopupManager::LateUpdate() {
    // The key that ends an edit does nothing else, whichever of the two sees it first.
    playerIsTyping = InputField::Focused() != nullptr;
}

}  // namespace redoubt
