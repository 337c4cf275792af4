#include "app/startup/entry_scene_controller.h"

#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {

void EntrySceneController::Start() {
    Application::SetTargetFrameRate(60);
    FillBar();
    Scenes::Load(SceneName::loading);
}

}  // namespace redoubt
