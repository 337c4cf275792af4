#pragma once

#include "app/start_game.h"
#include "support/driver.h"
#include "support/game/test_server.h"

namespace redoubt {

/// Records every tutorial as done, which also stops one that is running.
void FinishAllTutorials();

/// Skipped ones are marked as done in the save whenever that is loaded.
enum class Tutorials { skipped, shown };

/// Plays the real game from its start-up on. Unless told otherwise it is offline, and a new player's who has skipped
/// the tutorials.
///
///     GameDriver game;
///     game.Tap("btnStart");
///     game.Restart();  // finds what was saved
class GameDriver : public Driver {
public:
    explicit GameDriver(DriverOptions options = {}, GameOptions game = {}, Tutorials tutorials = Tutorials::skipped);

    /// The server that `{.serverUrl = "local"}` starts. It outlasts restarts, and its clock follows the driver's.
    TestServer& Server() { return server.value(); }
    bool HasServer() const { return server.has_value(); }
    /// Logs in as the settings' button does, answering the test sign-in, and for the starts that follow.
    void LogIn();

    /// Taps a cell of the running battle's map, once no tile popup is closing over it. A cell that is out of view, or
    /// covered by the interface, is a failure.
    void TapCell(int column, int row);
    /// Leaves whatever is shown as a player would, by the back key and the ways out of the battle's dialogs, until the
    /// menu stands with no dialog over it. A screen that keeps the player in is a failure. A running tutorial is
    /// ended first, since it holds the player on purpose.
    void ReturnToMenu();

private:
    void Launch() final;

    GameOptions game;
    Tutorials tutorials;
    std::optional<TestServer> server;
};

}  // namespace redoubt
