#pragma once

#include "app/startup/loading_screen.h"
#include "engine/core/task.h"

namespace redoubt {

/// The first frame: it starts what runs in the background, and hands over to the loading scene.
class EntrySceneController : public LoadingScreen {
public:
    EntrySceneController() : LoadingScreen(0, 10) {}

private:
    void Start() override;
    static Task<> LoadTimeFromServer();
};

}  // namespace redoubt
