/*
 * Starts the game for a test and steers it through login, battle taps and the way back to the
 * menu. The constructor and later launches go through Launch, which prepares the editor's folder
 * and the local server before the game starts. It writes what it prepared back into the stored
 * options, so the next launch finds the same folder and server. Steps that cannot be done end in
 * Fail with the reason.
 */
#include "support/game/game_driver.h"

#include <algorithm>
#include <array>

#include "battle/field/map_controller.h"
#include "config/config_manager.h"
#include "config/tables/tutorial_config.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/raycast.h"
#include "framework/popup/popup_manager.h"
#include "framework/popup/transition_effect.h"
#include "online/server/server_api_controller.h"
#include "online/server/server_choice.h"
#include "player/controllers/setting_controller.h"
#include "player/controllers/tutorial_controller.h"
#include "player/models/tutorial_model.h"
#include "player/saves/player_model_manager.h"
#include "support/game/editor_driving.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

/// A reload brings a new manager, and may bring another save.
Task<> SkipTutorialsAtEachLoad() {
    // Empty at first, so the first manager to load counts as new. After that a round begins only
    // when the instance differs from the one served last.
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
    // One save at the end covers the flags set above.
    model.Save();
}

GameDriver::GameDriver(DriverOptions options, GameOptions game, Tutorials tutorials)
    : Driver(std::move(options)), game(std::move(game)), tutorials(tutorials) {
    Launch();
}

void GameDriver::Launch() {
    if (game.editor && game.projectFolder.empty()) game.projectFolder = ScratchProject(DataFolder());
    // Joined replaces the name "local" by the running server's url. The comparison therefore fails
    // at the next launch, and the server with its data is kept instead of being made anew.
    if (game.serverUrl == ServerName::local) game = server.emplace(DataFolder() / "server").Joined(game);
    if (server) server->FollowClock();
    StartGame(game);
    // Started after the game, and left running beside it to catch later loads as well.
    if (tutorials == Tutorials::skipped) SkipTutorialsAtEachLoad().Forget();
    Step();
}

void GameDriver::LogIn() {
    const auto login = ServerAPIController::instance->Login(true);
    // The sign-in dialog has to be answered before the wait, because the login cannot finish while
    // it stands open.
    if (IsShown("TestDialog")) Tap("TestDialog/btnAccept");
    Until([&] { return login.IsDone(); }, "the login");
    if (!login.Result().loginSuccess) Fail("the login failed");
    SettingController::SetNeedToLogin(true);
}

void GameDriver::TapCell(int column, int row) {
    const auto map = MapController::instance;
    if (!map || !map->mapData) Fail("no battle is running");
    const Vec2 world = map->mapData->ArrToWorldPos({column, row});
    // Checked in world units before the conversion, since a point off the screen could not be
    // tapped.
    if (!Camera::Main()->ViewRect().Contains(world)) Fail("cell {} {} is out of view", column, row);

    const Vec2 point = Camera::Main()->WorldToScreen(world);
    const auto isFree = [point] { return !RaycastUi(point); };
    if (!WaitFor(isFree, 1)) Fail("cell {} {} is covered by {}", column, row, RaycastUi(point)->Path());
    TapAt(point);
}

void GameDriver::ReturnToMenu() {
    // Each round ends with a wait of one second, so giving up takes at least 40 seconds of game
    // time.
    constexpr int tries = 40;
    // The developers' auto-play goes on from each battle to the next until it is stopped.
    constexpr std::array exits{"btnDisableAuto", "PopupPause/btnExit", "btnOk", "btnQuit", "btnClose"};
    if (PlayerModelManager::IsLoaded()) RunGuarded(FinishAllTutorials);
    for (int round = 0; round < tries; ++round) {
        // Pressing back in the menu may ask the game to quit; it is then started again and the
        // search goes on from there.
        if (Application::IsQuitRequested()) Restart();
        const bool inMenu = Scenes::ActiveName() == SceneName::menu && PopupManager::countListPopupOpen() == 0;
        if (inMenu && !TransitionEffect::IsBlockingInput()) return;
        // The order of the list decides: when several exits can be tapped, the earliest one is
        // taken, and Escape is left for when there is none.
        const auto exit = std::ranges::find_if(exits, [this](const char* name) { return CanTap(name); });
        if (exit != exits.end()) {
            Tap(*exit);
        } else {
            PressKey("Escape");
        }
        Wait(1);
    }
    Fail("no way led back to the menu in {} tries; this is \"{}\", showing:\n{}", tries, Scenes::ActiveName(), Tree());
}

}  // namespace redoubt
