#pragma once

#include "engine/scene/scenes.h"
#include "framework/popup/transition_effect.h"
#include "support/game/game_driver.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {

/// The started game with no tutorial, showing a view in place of the menu.
class KitGame : public GameDriver {
public:
    explicit KitGame(const View& view = {}, DriverOptions options = {}) : GameDriver(std::move(options)) {
        Scenes::Register(SceneName::menu, [view](Node& scene) {
            Port<TutorialPort>::Connect<TutorialPort>();
            BuildScreen(scene, view);
            TransitionEffect::StartScene();
        });
        UntilScene(SceneName::menu);
        UntilGone("cover");
    }
};

}  // namespace redoubt
