/*
 * Stores the options for StartOptions to hand out, and then starts either the editor or the game.
 */
#include "app/start_game.h"

#include "app/wiring.h"
#include "editor/start_editor.h"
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
    // The editor leaves here, before a server is chosen, a port connected or a scene registered.
    if (options.editor) return StartEditor(options.projectFolder, options.livePreview);

    // The order matters: the scenes must be registered before the first is loaded by name.
    ChooseServer(options.serverUrl, options.serverKeyFile);
    ConnectPorts();
    RegisterScenes();
    Scenes::Load(SceneName::entry);
}

const GameOptions& StartOptions() {
    return *startOptions;
}

}  // namespace redoubt
