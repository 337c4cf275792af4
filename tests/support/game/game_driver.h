#pragma once

#include "app/start_game.h"
#include "support/driver.h"

namespace redoubt {

/// Plays the real game from its start-up on. Unless told otherwise it is a new player's, and offline.
///
///     GameDriver game;
///     game.Tap("btnStart");
///     game.Restart();  // finds what was saved
class GameDriver : public Driver {
public:
    explicit GameDriver(DriverOptions options = {}, GameOptions game = {});

private:
    void Launch() final;

    GameOptions game;
};

}  // namespace redoubt
