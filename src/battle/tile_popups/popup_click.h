#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "framework/view/view.h"

namespace redoubt {

class Button;
class RectTransform;
class Tween;

/// The base of the tile popups: a backdrop that closes it, a marker on the tapped point, and a panel of options that
/// stays on the screen and off the HUD. It keeps its size at every zoom, and takes no taps once it is closing.
class PopupClick : public Component {
public:
    /// With `isPlusCoord` it stands in the middle of the tile whose corner is `posClick`.
    virtual void OpenPopup(Vec2 posClick, Vec2i posArray, bool isPlusCoord);
    void Close();

    bool isCompleteOpenPopup = false;
    /// In the world.
    Vec2 pos;

protected:
    /// The whole popup around its options. `underMarker` is centred on the tapped point.
    View Frame(const View& optionPanel, const Views& underMarker = {});

    /// Overrides of these two call the base.
    void Start() override;
    virtual void ClosePopup();

    bool IsClosing() const { return isClosing; }
    void CloseWhenAbilityChanges();
    /// In the random mode, that is.
    void CloseWhenCardChanges();
    /// The screen point of the first of `buttons` that `isWanted`, once the popup stands still; zero if there is none.
    template <class Buttons, class Predicate>
    Task<Vec2> PointOnceOpen(Buttons buttons, Predicate isWanted) {
        co_await WaitUntil([this] { return isCompleteOpenPopup; });
        for (const auto& button : buttons) {
            if (isWanted(*button)) co_return MiddleOf(button->GetNode());
        }
        co_return Vec2{};
    }

    /// The side of a tile on the canvas, at the present zoom.
    static float TileSize();

    Ref<RectTransform> options;

private:
    friend class ClickTilePopupManager;

    void LateUpdate() override { SetPosOption(); }
    static Vec2 MiddleOf(Node& button);
    void SetPosOption();
    Tween ScaleTo(float scale);

    Ref<Button> btnClose;
    Ref<RectTransform> content;
    float duration = 0.15f;
    bool isClosing = false;
};

}  // namespace redoubt
