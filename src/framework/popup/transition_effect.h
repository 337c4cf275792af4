#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "framework/popup/popup_manager.h"

namespace redoubt {

/// The black cover behind which scenes and full-screen dialogs change. It outlives scenes, and blocks input from the
/// start of a fade to black until the fade back begins. Callbacks may be empty.
class TransitionEffect : public SceneSingleton<TransitionEffect> {
public:
    using Callback = std::function<void()>;

    View Build();

    /// Fades to black, calls back and loads the scene, which must then call `StartScene`.
    /// Ignored while an earlier call is still fading.
    static void LoadScene(const std::string& nameScene, Callback onCallBack = {});
    static void StartScene();

    /// Fades to black and opens the dialog, which fades back in and later leaves the same way.
    /// If it cannot be opened, the cover lifts and the task fails.
    template <class T>
    static Task<Ref<T>> OpenPopupFullScreen() {
        Ref<T> popup;
        co_await instance->OpenBehindCover(
            [&popup]() -> BasePopup& { return *(popup = PopupManager::OpenPopup<T>()); });
        co_return popup;
    }
    /// The two halves of such a dialog's animation.
    static void LoadPopupFullScreen();
    static void ClosePopupFullScreen(Callback callback);

    static bool IsBlockingInput();
    void CompleteRunEffect();

    float durationEffect = 0.35f;
    float durationEffectPopup = 0.18f;
    /// The transparent end of every fade.
    Color nonBlack = Color::Clear();
    /// From `LoadScene` until `StartScene`.
    bool isLoadScreen = false;

private:
    Task<> OpenBehindCover(std::function<BasePopup&()> open);
    Tween& Fade(Color from, Color to, float duration);
    void Darken(float duration);
    void Reveal(float duration);

    Ref<Image> bg;
    Tween fade;
    bool leavingScene = false;
};

}  // namespace redoubt
