#pragma once

#include "framework/common/scene_singleton.h"

namespace redoubt {

/// The root of the menu scene: it fades in, plays the music, and turns the back key into the question whether to quit.
class UIMenuView : public SceneSingleton<UIMenuView> {
public:
    static void ExitGame();

private:
    void Start() override;
};

void BuildMenuScene(Node& scene);

}  // namespace redoubt
