/*
 * Fades a single black image in and out, and places each scene or dialog change at the moment when
 * it is fully black. Darken and Reveal share one tween through Fade, so starting either ends the
 * other. While leavingScene is set Reveal does nothing, so a dialog cannot uncover a scene that is
 * about to go.
 */
#include "framework/popup/transition_effect.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace redoubt {

View TransitionEffect::Build() {
    return View().Add(View().With<Image>(Color::Black()).Name("cover").BIND(bg).Hidden());
}

void TransitionEffect::LoadScene(const std::string& nameScene, Callback onCallBack) {
    if (!Scenes::IsRegistered(nameScene)) Fail("there is no scene \"{}\"", nameScene);
    TransitionEffect& effect = *instance;
    // A second call during the fade ends here, and its callback is dropped.
    if (std::exchange(effect.leavingScene, true)) return;

    effect.isLoadScreen = true;
    effect.Darken(effect.durationEffect);
    DelayedCall(effect, effect.durationEffect, [&effect, nameScene, onCallBack = std::move(onCallBack)] {
        if (onCallBack) RunGuarded(onCallBack);
        // Must come down before the load: StartScene copies it into isLoadScreen, and Reveal
        // refuses to run while it is up.
        effect.leavingScene = false;
        Scenes::Load(nameScene);
    });
}

void TransitionEffect::StartScene() {
    instance->isLoadScreen = instance->leavingScene;
    instance->Reveal(instance->durationEffect);
}

void TransitionEffect::LoadPopupFullScreen() {
    instance->Reveal(instance->durationEffectPopup);
}

void TransitionEffect::ClosePopupFullScreen(Callback callback) {
    TransitionEffect& effect = *instance;
    // During a scene change the cover is already dark or darkening, so the callback runs at once
    // with no fade of its own.
    if (effect.isLoadScreen) {
        if (callback) callback();
        return;
    }
    effect.Darken(effect.durationEffectPopup);
    DelayedCall(effect, effect.durationEffectPopup, [&effect, callback = std::move(callback)] {
        if (callback) RunGuarded(callback);
        effect.Reveal(effect.durationEffectPopup);
    });
}

Task<> TransitionEffect::OpenBehindCover(std::function<BasePopup&()> open) {
    Darken(durationEffectPopup);
    co_await Delay(durationEffectPopup);
    try {
        open().animType = AnimType::fullscreen;
    } catch (...) {
        Reveal(durationEffectPopup);
        throw;
    }
}

bool TransitionEffect::IsBlockingInput() {
    return instance && instance->bg->GetNode().IsActive() && instance->bg->raycastTarget;
}

void TransitionEffect::CompleteRunEffect() {
    bg->SetActive(false);
}

Tween& TransitionEffect::Fade(Color from, Color to, float duration) {
    // Without this, the completion of an earlier Reveal could hide the cover in the middle of a
    // new fade to black.
    fade.Kill();
    bg->SetActive(true);
    bg->color = from;
    return fade = TweenField(*bg, bg->color, to, duration);
}

void TransitionEffect::Darken(float duration) {
    Fade(nonBlack, Color::Black(), duration);
    bg->raycastTarget = true;
}

void TransitionEffect::Reveal(float duration) {
    if (leavingScene) return;
    Fade(Color::Black(), nonBlack, duration).OnComplete([this] { CompleteRunEffect(); });
    bg->raycastTarget = false;
}

}  // namespace redoubt
