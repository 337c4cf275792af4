#include "app/startup/entry_scene_controller.h"
#include "app/startup/load_scene_controller.h"
#include "app/wiring.h"
#include "battle/battle_scene.h"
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
    BuildPersistentManagers(scene.AddChild("managers"));
    BuildScreen(scene, Make<EntrySceneController>());
}

void BuildLoadingScene(Node& scene) {
    scene.Add<TermAndConditionManager>();
    BuildScreen(scene, Make<LoadSceneController>());
}

}  // namespace

void RegisterScenes() {
    Scenes::Register(SceneName::entry, BuildEntryScene);
    Scenes::Register(SceneName::loading, BuildLoadingScene);
    Scenes::Register(MoreManager::sceneName, BuildMoreScene);
    Scenes::Register(SceneName::menu, BuildMenuScene);
    RegisterTipPages();
    Scenes::Register(SceneName::gameplay, [](Node& scene) { BuildBattleScene(scene, GameModeType::normal); });
    Scenes::Register(SceneName::infinite, [](Node& scene) { BuildBattleScene(scene, GameModeType::infinite); });
    Scenes::Register(SceneName::random, [](Node& scene) { BuildBattleScene(scene, GameModeType::random); });
}

}  // namespace redoubt
