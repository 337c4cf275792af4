#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "framework/view/view.h"

namespace redoubt {

enum class AnimType { none = -1, scale, fullscreen };

/// The base of every dialog. `PopupManager::OpenPopup` builds it; its opener then configures it before `Start`.
/// It closes once: from the first request on, further ones and taps on its controls are ignored.
class BasePopup : public Component {
public:
    /// The dialog's layout, built on its own node.
    virtual View Build() = 0;

    void ClosePopup();
    bool IsClosing() const { return closing; }

    std::vector<Ref<Button>> lCloseBtn;
    AnimType animType = AnimType::scale;
    /// What the `scale` animation scales, and what it fades meanwhile, if anything.
    Ref<Node> content;
    Ref<Graphic> dimmer;
    bool canCloseByBackKey = true;

protected:
    /// Overrides of these three call the base.
    void Start() override;
    virtual void OnClosePopup(bool isRunAnim);
    virtual void AfterRunAnimClose();

    /// The opening animation is over.
    virtual void AfterRunAnim() {}
    /// Of the close buttons; the back key does not ask it.
    virtual bool IsCanPressBtnClose() { return true; }
    /// For a dialog that the back key must not take away meanwhile: one that a tutorial's step waits on, or one that
    /// waits on the server.
    virtual bool IsCanPressBackKey() { return true; }

private:
    friend class PopupManager;

    void RequestClose(bool isRunAnim);
    void RunAnimOpen();
    void RunAnimClose();
    void Scale(float from, float to, void (BasePopup::*then)());

    bool closing = false;
    std::optional<float> dimmerAlpha;
};

}  // namespace redoubt
