/*
 * Gives each scene name a builder, so that Scenes::Load can make the scene's nodes from code. A
 * run starts in the entry scene, which makes the persistent managers, goes on to the loading
 * scene, and from there to the menu or the more-games scene. The battle scenes share one builder
 * and differ in the mode.
 */
#include "app/start_game.h"
#include "app/startup/entry_scene_controller.h"
#include "app/startup/load_scene_controller.h"
#include "app/wiring.h"
#include "battle/battle_scene.h"
#include "devtools/validator/auto_play_notice.h"
#include "engine/scene/scenes.h"
#include "menu/hub/menu_scene.h"
#include "menu/tips/tip_pages.h"
#include "online/promotion/more_manager.h"
#include "online/promotion/ui_moregames.h"
#include "online/terms/term_and_condition_manager.h"
#include "widgets/kit/screen.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

void BuildEntryScene(Node& scene) {
    // The managers come first, so that they exist when the screen's controller starts.
    BuildPersistentManagers(scene.AddChild("managers"));
    BuildScreen(scene, Make<EntrySceneController>());
}

void BuildLoadingScene(Node& scene) {
    // LoadSceneController waits for this manager's OpenTerm, so the scene must hold it.
    scene.Add<TermAndConditionManager>();
    BuildScreen(scene, Make<LoadSceneController>());
}

// The mode is captured by value, because the returned builder runs whenever the scene is loaded,
// long after this call.
Template BattleScene(GameModeType mode) {
    return [mode](Node& scene) {
        BuildBattleScene(scene, mode);
        if (StartOptions().developer) AddAutoPlayNotice(scene);
    };
}

}  // namespace

void RegisterScenes() {
    Scenes::Register(SceneName::entry, BuildEntryScene);
    Scenes::Register(SceneName::loading, BuildLoadingScene);
    Scenes::Register(MoreManager::sceneName, BuildMoreScene);
    Scenes::Register(SceneName::menu, BuildMenuScene);
    RegisterTipPages();
    Scenes::Register(SceneName::gameplay, BattleScene(GameModeType::normal));
    Scenes::Register(SceneName::infinite, BattleScene(GameModeType::infinite));
    Scenes::Register(SceneName::random, BattleScene(GameModeType::random));
}

}  // namespace redoubt
