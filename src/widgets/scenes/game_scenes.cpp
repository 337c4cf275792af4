/*
 * Pauses the tutorial first, then starts the transition to the menu and hands it the callback.
 */
#include "widgets/scenes/game_scenes.h"

#include "framework/popup/transition_effect.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {

void LoadSceneMenuFromGameplay(std::function<void()> onCallBack) {
    Tutorial().PauseProgressTutorial();
    TransitionEffect::LoadScene(SceneName::menu, std::move(onCallBack));
}

}  // namespace redoubt
