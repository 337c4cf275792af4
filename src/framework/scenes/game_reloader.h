#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

/// Starts the game afresh. It shares its node with the managers that outlive scenes, which so end with it.
class GameReloader : public SceneSingleton<GameReloader> {
public:
    explicit GameReloader(std::string loadScene) : loadScene(std::move(loadScene)) {}

    /// Takes effect at the frame's end.
    void Reload() {
        // Scenes go first, so that their last steps still find the managers.
        Scenes::Active().Destroy();
        GetNode().Destroy();
        Scenes::Load(loadScene);
    }

private:
    std::string loadScene;
};

}  // namespace redoubt
