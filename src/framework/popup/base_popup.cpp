/*
 * Takes a dialog from its opening animation to its destruction. A close passes through
 * `PopupManager`, which unlists the dialog and calls `RequestClose`; that leads, with or without
 * animation, to `AfterRunAnimClose`, which destroys the node.
 */
#include "framework/popup/base_popup.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "framework/popup/popup_manager.h"
#include "framework/popup/transition_effect.h"

namespace redoubt {

void BasePopup::Start() {
    for (const auto& button : lCloseBtn) {
        Subscribe(button->onClick, [this] {
            if (IsCanPressBtnClose()) ClosePopup();
        });
    }
    // A dialog can be closed before its first frame. Opening it then would kill the closing tween,
    // whose completion is what destroys the node.
    if (!closing) RunAnimOpen();
}

void BasePopup::ClosePopup() {
    PopupManager::ClosePopup(*this);
}

void BasePopup::RequestClose(bool isRunAnim) {
    if (std::exchange(closing, true)) return;
    GetNode().GetOrAdd<CanvasGroup>().interactable = false;
    OnClosePopup(isRunAnim);
}

void BasePopup::OnClosePopup(bool isRunAnim) {
    isRunAnim ? RunAnimClose() : AfterRunAnimClose();
}

void BasePopup::AfterRunAnimClose() {
    GetNode().Destroy();
}

void BasePopup::RunAnimOpen() {
    // With no `content` to scale, the dialog counts as open at once.
    if (animType == AnimType::scale && content) return Scale(0, 1, &BasePopup::AfterRunAnim);
    if (animType == AnimType::fullscreen) TransitionEffect::LoadPopupFullScreen();
    AfterRunAnim();
}

void BasePopup::RunAnimClose() {
    if (animType == AnimType::scale && content) return Scale(1, 0, &BasePopup::AfterRunAnimClose);
    if (animType != AnimType::fullscreen) return AfterRunAnimClose();
    TransitionEffect::ClosePopupFullScreen([self = Ref(this)] {
        if (self) self->AfterRunAnimClose();
    });
}

void BasePopup::Scale(float from, float to, void (BasePopup::*then)()) {
    constexpr float duration = 0.2f;
    // Remembered only once, as a close may interrupt the opening: at 0.3 on the way to 0.6,
    // reading the alpha again would take 0.3 for the full value.
    if (dimmer && !dimmerAlpha) dimmerAlpha = dimmer->color.a;
    const auto show = [=, this](float progress) {
        const float shown = Lerp(from, to, progress);
        content->SetLocalScale(shown);
        if (dimmer) dimmer->color.a = *dimmerAlpha * shown;
    };
    KillTweens(*content);
    // Applies the starting scale now rather than at the tween's first step.
    show(0);
    Tween(*content, duration, show).SetEase(Ease::InOutSine).OnComplete([this, then] { (this->*then)(); });
}

}  // namespace redoubt
