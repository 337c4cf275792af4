#include <gtest/gtest.h>

#include "support/game/bot/campaign.h"
#include "support/game/game_driver.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

struct MonkeyRun {
    const char* name;
    std::uint64_t seed;
    /// Far into the campaign, with upgrades bought; else a new player's, in the tutorial.
    bool isAdvanced;
    bool isOnline;
};

void PrintTo(const MonkeyRun& run, std::ostream* out) {
    *out << run.name << " from seed " << run.seed;
}

class Monkey : public testing::TestWithParam<MonkeyRun> {};

// Random taps, drags and keys, mostly quicker than the animations, which is when screens break. Every round ends with a
// way back to the menu, and the save that the run leaves opens again.
TEST_P(Monkey, BreaksNothingAndLeavesNoScreenThatCannotBeLeft) {
    const MonkeyRun& run = GetParam();
    GameDriver game({.seed = run.seed}, {.serverUrl = run.isOnline ? "local" : ""},
                    run.isAdvanced ? Tutorials::skipped : Tutorials::shown);
    if (run.isAdvanced) {
        PlayCampaign(game, {.lastStage = 5});
        game.ReturnToMenu();
    }
    for (int round = 0; round < 3; ++round) {
        game.Monkey(800);
        game.ReturnToMenu();
    }
    game.Restart();
    game.UntilScene(SceneName::menu);
}

INSTANTIATE_TEST_SUITE_P(Runs, Monkey,
                         testing::Values(MonkeyRun{"NewOffline", 11, false, false},
                                         MonkeyRun{"NewOnline", 12, false, true},
                                         MonkeyRun{"AdvancedOffline", 13, true, false},
                                         MonkeyRun{"AdvancedOnline", 14, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace redoubt
