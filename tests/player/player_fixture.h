#pragma once

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "player/controllers/currency_controller.h"
#include "player/fake_ports.h"
#include "player/saves/player_model_manager.h"

#include <gmock/gmock.h>
#include <filesystem>

namespace redoubt {

/// Fills the tables with a few rows of round numbers, so that no test depends on the game's balance.
void FillSmallTables();

/// A new player on Wednesday 6 January 2027 at noon, with a data folder of their own and no screen.
/// An exception that reaches the frame loop fails the test.
class PlayerTest : public testing::Test {
protected:
    PlayerTest();
    ~PlayerTest() override;

    /// Ends the game and starts it again, that many hours later, from what is on disk.
    void Restart(double hoursLater = 0);
    /// The same, but stops before the saves are loaded.
    void RestartUnloaded(double hoursLater = 0);
    void Load();
    /// Moves the game clock, and lets the game loop notice.
    void PassHours(int hours);

    static PlayerModelManager& Manager() { return *PlayerModelManager::instance; }
    static std::int64_t Gold() { return CurrencyController::GetCurrencyGold(); }
    static int Stock(AbilityIndex ability);
    static std::int64_t Stars();

    std::filesystem::path folder;
    std::optional<Engine> engine;
    RecordedAnalytics* analytics = nullptr;
    RecordedDialogs* dialogs = nullptr;
    FakeServer* server = nullptr;
    FakeBattle* battle = nullptr;
    bool useShippedTables = false;
    std::vector<std::string> unhandled;

private:
    DateTime startTime{2027, 1, 6, 12};
};

}  // namespace redoubt
