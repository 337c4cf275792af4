#include "app/start_game.h"

#include "app/wiring.h"
#include "engine/core/global.h"
#include "engine/scene/scenes.h"
#include "online/server/server_choice.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

Global<GameOptions> startOptions;

}  // namespace

void StartGame(const GameOptions& options) {
    *startOptions = options;
    ChooseServer(options.serverUrl, options.serverKeyFile);
    ConnectPorts();
    RegisterScenes();
    Scenes::Load(options.editor ? editorEntryScene : SceneName::entry);
}

const GameOptions& StartOptions() {
    return *startOptions;
}

}  // namespace redoubt
