/*
 * Runs the player code in a fresh engine over a temporary data folder, with fake ports and a
 * virtual clock. A start connects the ports, fills the tables and adds the managers before Load
 * reads the models; a test that needs to act before loading can call RestartUnloaded alone.
 */
#include "player/player_fixture.h"

#include "config/config_manager.h"
#include "engine/core/log.h"
#include "engine/core/port.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "player/controllers/ability_controller.h"
#include "player/controllers/currency_special_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/player_managers.h"

#include <unistd.h>

namespace redoubt {

// The process id keeps test programs running side by side apart, and clearing the folder removes
// leftovers from an earlier process with the same id.
PlayerTest::PlayerTest() : folder(std::filesystem::temp_directory_path() / fmt::format("redoubt-player-{}", getpid())) {
    std::filesystem::remove_all(folder);
    Restart();
}

PlayerTest::~PlayerTest() {
    // The engine goes before the folder it stores its data in.
    engine.reset();
    EXPECT_THAT(unhandled, testing::IsEmpty());
    std::filesystem::remove_all(folder);
}

void PlayerTest::Restart(double hoursLater) {
    RestartUnloaded(hoursLater);
    Load();
}

void PlayerTest::RestartUnloaded(double hoursLater) {
    engine.emplace();
    Application::Info().dataFolder = folder;
    Application::Info().language = SystemLanguage::English;
    startTime = startTime.AddHours(hoursLater);
    // Set before the managers are added, so they never see another time.
    Time::SetVirtualClock(static_cast<double>(startTime.ToUnixSeconds()));
    ListenForUnhandled([this](std::exception_ptr error) { unhandled.push_back(MessageOf(error)); });

    analytics = &Port<AnalyticsPort>::Connect<RecordedAnalytics>();
    dialogs = &Port<PlayerDialogsPort>::Connect<RecordedDialogs>();
    server = &Port<GameServerPort>::Connect<FakeServer>();
    battle = &Port<RunningBattlePort>::Connect<FakeBattle>();
    ConnectNeutralPlayerPorts();

    Node& managers = Scenes::Active().AddChild("managers");
    auto& tables = managers.Add<ConfigManager>();
    if (useShippedTables) {
        tables.LoadAllConfigs();
    } else {
        FillSmallTables();
    }
    AddPlayerManagers(managers);
}

void PlayerTest::Load() {
    Manager().LoadAllModels();
    CurrencySpecialController::instance->Init();
    // Runs just over a second, so work done once a second gets its turn.
    engine->RunFor(1.1);
}

void PlayerTest::PassHours(int hours) {
    // AddTime takes minutes.
    TimeMenuController::AddTime(hours * 60);
    engine->RunFor(1.1);
}

int PlayerTest::Stock(AbilityIndex ability) {
    return AbilityController::GetCount(ability)->Get();
}

std::int64_t PlayerTest::Stars() {
    return CurrencySpecialController::instance->star();
}

}  // namespace redoubt
