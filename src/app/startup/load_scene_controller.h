#pragma once

#include "app/startup/loading_screen.h"
#include "engine/core/task.h"

namespace redoubt {

/// Brings the game up, strictly in order, and goes on to the menu. A step that fails stops it there, with the
/// error in the log and the loading screen left up.
class LoadSceneController : public LoadingScreen {
public:
    LoadSceneController() : LoadingScreen(10, 100) {}

private:
    void Start() override { StartAsync().Forget(); }
    Task<> StartAsync();
    static void SetValueNotice();
    /// In the background, past this scene. Yields whether the account may play.
    static Task<bool> Login();
};

}  // namespace redoubt
