#include "support/game/game_driver.h"

namespace redoubt {

GameDriver::GameDriver(DriverOptions options, GameOptions game) : Driver(std::move(options)), game(std::move(game)) {
    Launch();
}

void GameDriver::Launch() {
    StartGame(game);
    Step();
}

}  // namespace redoubt
