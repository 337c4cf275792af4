#include "support/game/game_driver.h"
#include "engine/core/log.h"
#include "online/server/server_api_controller.h"
#include "online/server/server_choice.h"
#include "player/controllers/setting_controller.h"

namespace redoubt {

GameDriver::GameDriver(DriverOptions options, GameOptions game) : Driver(std::move(options)), game(std::move(game)) {
    Launch();
}

void GameDriver::Launch() {
    if (game.serverUrl == ServerName::local) game = server.emplace(DataFolder() / "server").Joined(game);
    if (server) server->FollowClock();
    StartGame(game);
    Step();
}

void GameDriver::LogIn() {
    const auto login = ServerAPIController::instance->Login(true);
    if (IsShown("TestDialog")) Tap("TestDialog/btnAccept");
    Until([&] { return login.IsDone(); }, "the login");
    if (!login.Result().loginSuccess) Fail("the login failed");
    SettingController::SetNeedToLogin(true);
}

}  // namespace redoubt
