#include "support/game/game_driver.h"

#include "battle/field/map_controller.h"
#include "config/config_manager.h"
#include "config/tables/tutorial_config.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/raycast.h"
#include "online/server/server_api_controller.h"
#include "online/server/server_choice.h"
#include "player/controllers/setting_controller.h"
#include "player/controllers/tutorial_controller.h"
#include "player/models/tutorial_model.h"
#include "player/saves/player_model_manager.h"
#include "support/game/editor_driving.h"

namespace redoubt {
namespace {

/// A reload brings a new manager, and may bring another save.
Task<> SkipTutorialsAtEachLoad() {
    Ref<PlayerModelManager> served;
    while (true) {
        co_await WaitUntil(
            [served] { return PlayerModelManager::IsLoaded() && PlayerModelManager::instance != served; });
        served = PlayerModelManager::instance;
        RunGuarded(FinishAllTutorials);
    }
}

}  // namespace

void FinishAllTutorials() {
    auto& model = GetPlayerModel<TutorialModel>();
    model.isCompleteTutorial.Set(true);
    model.isCompleteTutorialGameplay.Set(true);
    model.isCompleteTutorialGameplayRandom.Set(true);
    for (const TutorialType type : ConfigManager::GetConfig<TutorialConfig>().GetAllTutorialOtherNormalBasic())
        TutorialController::IsCompleteTutorialOtherBasicRx(type).Set(true);
    model.Save();
}

GameDriver::GameDriver(DriverOptions options, GameOptions game, Tutorials tutorials)
    : Driver(std::move(options)), game(std::move(game)), tutorials(tutorials) {
    Launch();
}

void GameDriver::Launch() {
    if (game.editor && game.projectFolder.empty()) game.projectFolder = ScratchProject(DataFolder());
    if (game.serverUrl == ServerName::local) game = server.emplace(DataFolder() / "server").Joined(game);
    if (server) server->FollowClock();
    StartGame(game);
    if (tutorials == Tutorials::skipped) SkipTutorialsAtEachLoad().Forget();
    Step();
}

void GameDriver::LogIn() {
    const auto login = ServerAPIController::instance->Login(true);
    if (IsShown("TestDialog")) Tap("TestDialog/btnAccept");
    Until([&] { return login.IsDone(); }, "the login");
    if (!login.Result().loginSuccess) Fail("the login failed");
    SettingController::SetNeedToLogin(true);
}

void GameDriver::TapCell(int column, int row) {
    const auto map = MapController::instance;
    if (!map || !map->mapData) Fail("no battle is running");
    const Vec2 world = map->mapData->ArrToWorldPos({column, row});
    if (!Camera::Main()->ViewRect().Contains(world)) Fail("cell {} {} is out of view", column, row);

    const Vec2 point = Camera::Main()->WorldToScreen(world);
    const auto isFree = [point] { return !RaycastUi(point); };
    if (!WaitFor(isFree, 1)) Fail("cell {} {} is covered by {}", column, row, RaycastUi(point)->Path());
    TapAt(point);
}

}  // namespace redoubt
