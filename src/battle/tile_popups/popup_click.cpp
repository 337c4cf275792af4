/*
 * Runs the common life of a tile popup: it is placed, grows open, follows the camera and shrinks
 * away. OpenPopup fixes the world point `pos`, and SetPosOption turns it into screen positions
 * then and again at each LateUpdate. Close hands the popup to ClickTilePopupManager, while
 * ClosePopup blocks input, shrinks the popup and destroys its node at the end. ScaleTo drives both
 * animations and keeps the marker and the options at one scale.
 */
#include "battle/tile_popups/popup_click.h"

#include "battle/hud/ui_gameplay_view.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "battle/tile_popups/click_tile_popup_manager.h"
#include "battle/tile_popups/option_panel.h"
#include "engine/core/stream.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

SafeSpan SafeSpanOfScreen() {
    const auto width = static_cast<float>(Screen::Width());
    return {Screen::SafeArea().min.x / width, Screen::SafeArea().max.x / width};
}

}  // namespace

View PopupClick::Frame(const View& optionPanel, const Views& underMarker) {
    const View marker = View().Add(underMarker, Pulsing(Picture("ui/hud/marker"))).Untouchable();
    return View().Add(View().With<Button>().BIND(btnClose), marker.Size(0).Pin(Anchor::Center).BIND(content),
                      optionPanel.Pin(Anchor::Center).BIND(options));
}

void PopupClick::OpenPopup(Vec2 posClick, Vec2i, bool isPlusCoord) {
    // A corner at (3, 5) becomes (3.5, 5.5).
    pos = isPlusCoord ? posClick + Vec2{0.5f, 0.5f} : posClick;
    SetPosOption();
    // ScaleTo starts from the options' present scale, so this has to be zero before the opening
    // tween is made.
    content->GetNode().SetLocalScale(0);
    options->GetNode().SetLocalScale(0);
    ScaleTo(1).SetEase(Ease::OutBack).OnComplete([this] { isCompleteOpenPopup = true; });
    AudioController::PlaySound(AudioKey::open);
}

void PopupClick::Start() {
    Subscribe(btnClose->onClick, [this] {
        if (!Tutorial().IsTutorialForGameplay()) Close();
    });
}

void PopupClick::Close() {
    ClickTilePopupManager::instance->ClosePopupClick(*this);
}

void PopupClick::ClosePopup() {
    isClosing = true;
    GetNode().GetOrAdd<CanvasGroup>().interactable = false;
    ScaleTo(0).OnComplete([this] { GetNode().Destroy(); });
}

Tween PopupClick::ScaleTo(float scale) {
    // Two tweens must not write the same scales. A popup closed halfway through opening shrinks
    // from the scale it has reached, not from 1.
    KillTweens(*this);
    return Tween(*this, duration, [this, from = options->GetNode().LocalScale().x, scale](float t) {
        content->GetNode().SetLocalScale(Lerp(from, scale, t));
        options->GetNode().SetLocalScale(Lerp(from, scale, t));
    });
}

float PopupClick::TileSize() {
    // Pixels per world unit, then canvas units: 1080 pixels over a view 12 units high, at a scale
    // factor of 1.5, give 60.
    return static_cast<float>(Screen::Height()) / Camera::Main()->ViewRect().Height() / Canvas::ScaleFactor();
}

Vec2 PopupClick::MiddleOf(Node& button) {
    return RectOf(button).ScreenRect().Center();
}

void PopupClick::SetPosOption() {
    const Camera& camera = *Camera::Main();
    // From canvas to world units: with a tile size of 60, a panel 396 wide has a half width of
    // 3.3.
    const Vec2 halfSize = options->Size() / TileSize() / 2;
    const Vec2 inView = KeepInView(pos, halfSize, camera.ViewRect(), SafeSpanOfScreen());
    options->GetNode().SetPosition(camera.WorldToScreen(UIGameplayView::instance->GetPosWithLayouts(inView, halfSize)));
    // The marker uses `pos` itself, so it stays on the tile when the options are pushed aside.
    content->GetNode().SetPosition(camera.WorldToScreen(pos));
    content->SetSize(Vec2{1, 1} * TileSize());
}

void PopupClick::CloseWhenAbilityChanges() {
    // The first value from the stream is passed over, so that a later one closes the popup.
    Subscribe(From(GamePlayManager::instance->abilitySelect).Skip(1), [this] { Close(); });
}

void PopupClick::CloseWhenCardChanges() {
    if (auto* battle = GamePlayModeRandomManager::Running())
        Subscribe(From(battle->cardSelectRx).Skip(1), [this] { Close(); });
}

}  // namespace redoubt
