/*
 * Sets two tasks going in the background, fixes the frame rate and asks for the loading scene
 * without waiting for either task.
 */
#include "app/startup/entry_scene_controller.h"

#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "online/analytics/firebase_controller.h"
#include "online/server/server_api_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {

void EntrySceneController::Start() {
    FirebaseController::instance->LogErrorLoadGame_EntryScene().Forget();
    LoadTimeFromServer().Forget();
    Application::SetTargetFrameRate(60);
    // Shows this screen's end value, 10 percent, which is where the loading scene's bar begins.
    FillBar();
    Scenes::Load(SceneName::loading);
}

// Static, so it holds no pointer to a controller that may be gone when the server answers.
Task<> EntrySceneController::LoadTimeFromServer() {
    TimeMenuController::SetTimeFromAPI(co_await ServerAPIController::DownloadServerTime());
}

}  // namespace redoubt
