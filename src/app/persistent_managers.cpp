/*
 * Fills one node with what must outlive the scenes: the framework's components first, then the
 * player's and the online managers, the developer log and the tutorial, and last the overlay
 * layers. The entry scene's builder calls this on a child node, so each load of that scene runs it
 * again. The options it reads are stored by StartGame before a scene is asked for.
 */
#include "app/start_game.h"
#include "app/wiring.h"
#include "config/config_manager.h"
#include "devtools/log_controller.h"
#include "framework/assets/asset_manager.h"
#include "framework/localization/localization_controller.h"
#include "framework/popup/transition_effect.h"
#include "framework/scenes/game_reloader.h"
#include "framework/scenes/persistent_object.h"
#include "framework/scenes/resolution_controller.h"
#include "online/online_services.h"
#include "player/player_managers.h"
#include "tutorial/flow/tutorial_manager.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/kit/screen.h"
#include "widgets/kit/theme.h"
#include "widgets/overlays/loading.h"
#include "widgets/overlays/toasts.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {

void BuildPersistentManagers(Node& node) {
    node.Add<PersistentObject>();
    // It is given the entry scene because that scene's builder is what makes this node.
    node.Add<GameReloader>(SceneName::entry);
    node.Add<ResolutionController>();
    node.Add<AssetManager>();
    node.Add<AudioController>();
    node.Add<LocalizationController>();
    node.Add<ConfigManager>();
    AddPlayerManagers(node);
    AddOnlineManagers(node);
    const GameOptions& options = StartOptions();
    // Added in every run; without the developer option both switches are off.
    node.Add<LogController>(LogController::Settings{.isEnableValidateData = options.developer,
                                                    .isEnableLogData = options.developer,
                                                    .contentFolder = options.contentFolder});
    node.Add<TutorialManager>();

    // The overlays hang on this node too, so a change of scene does not take them away.
    AddLayer(node, UiLayer::Toasts, Toasts());
    AddLayer(node, UiLayer::Loading, Make<Loading>());
    AddLayer(node, UiLayer::Cover, Make<TransitionEffect>());
}

}  // namespace redoubt
