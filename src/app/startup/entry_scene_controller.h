#pragma once

#include "app/startup/loading_screen.h"

namespace redoubt {

/// The first frame: it starts what runs in the background, and hands over to the loading scene.
class EntrySceneController : public LoadingScreen {
public:
    EntrySceneController() : LoadingScreen(0, 10) {}

private:
    void Start() override;
};

}  // namespace redoubt
