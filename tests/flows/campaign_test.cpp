/*
 * Plays the normal campaign stage by stage with the bot, under three ways of spending and playing,
 * and checks how far each one gets. PlayCampaign returns one result per stage played, and the full
 * run then takes the same game, with its upgrades, into the endless modes. Stage counts and loop
 * lengths come from the configuration tables.
 */
#include <gtest/gtest.h>

#include "config/config_manager.h"
#include "config/tables/endless_general_config.h"
#include "config/tables/stage_config.h"
#include "engine/core/enum_names.h"
#include "support/game/battle_game.h"
#include "support/game/bot/campaign.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

/// Stages come six to a theme, and there are eight themes.
constexpr int firstStageOfLastTheme = 43;

int StageCount() {
    return ConfigManager::GetConfig<StageConfig>().GetMaxStage(GameModeType::normal);
}

// Each endless mode has its own table, but both give the same kind of item, so one pointer serves
// for either. The key 1 matches the map that the campaign test enters.
int EndOfFirstLoop(GameModeType mode) {
    const EndlessGeneralConfigItem* rules = mode == GameModeType::infinite
                                                ? ConfigManager::GetConfig<InfiniteModeGeneralConfig>().GetConfig(1)
                                                : ConfigManager::GetConfig<RandomModeGeneralConfig>().GetConfig(1);
    return rules->GetWaveEndOfLoop(1);
}

// A new player's whole campaign, by taps, on the gold of its victories alone; then, with what it bought, the first map
// of each endless mode.
TEST(Campaign, TheBotWinsEveryStageOnWhatItEarnsThenOutlastsTheFirstLoopOfEachEndlessMode) {
    GameDriver game({}, {}, Tutorials::shown);
    const std::vector<StageResult> results = PlayCampaign(game);

    // Compares the count first, since a campaign that broke off early could otherwise pass on the
    // stages it did win.
    ASSERT_EQ(std::ssize(results), StageCount());
    for (const StageResult& result : results) {
        EXPECT_TRUE(result.battle.isWon) << "stage " << result.stage;
        EXPECT_GT(result.battle.baseHp, 0) << "stage " << result.stage;
    }

    for (GameModeType mode : {GameModeType::infinite, GameModeType::random}) {
        EnterBattle(game, mode, 1);
        const BattleResult result = PlayBattle(game);
        // An endless run can only end in defeat here, so success is measured by the wave reached,
        // which must lie beyond the loop's last.
        EXPECT_FALSE(result.isWon) << EnumName(mode);
        EXPECT_GT(result.wave, EndOfFirstLoop(mode)) << EnumName(mode);
    }
}

TEST(Campaign, WithoutUpgradesTheBotIsStoppedBeforeTheLastTheme) {
    GameDriver game({}, {}, Tutorials::shown);
    const std::vector<StageResult> results = PlayCampaign(game, {.shopping = Shopping::turrets});

    ASSERT_FALSE(results.empty());
    EXPECT_FALSE(results.back().battle.isWon);
    // Seven themes of six stages end at 42, so a defeat there still passes and one at 43 does not.
    EXPECT_LT(results.back().stage, firstStageOfLastTheme);
}

TEST(Campaign, DoingNothingLosesEveryStage) {
    GameDriver game;
    game.UntilScene(SceneName::menu);
    // Without this check an empty stage table would skip the loop and pass.
    ASSERT_GT(StageCount(), 0);
    for (int stage = 1; stage <= StageCount(); ++stage) {
        EnterBattle(game, GameModeType::normal, stage);
        const BattleResult result = PlayBattle(game, {.isIdle = true});
        EXPECT_FALSE(result.isWon) << "stage " << stage;
    }
}

}  // namespace
}  // namespace redoubt
