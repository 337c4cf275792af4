/*
 * Lets the bot play battles through PlayBattle and checks the result it returns, its repeatability
 * under a seed, and how the script commands refuse bad arguments. Options passed to PlayBattle
 * make it idle or stop it at a wave.
 */
#include "support/game/bot/bot.h"

#include <gmock/gmock.h>

#include <sstream>

#include "player/controllers/stage_controller.h"
#include "support/game/battle_game.h"
#include "support/game/bot/commands.h"
#include "support/script.h"

namespace redoubt {
namespace {

TEST(Bot, WinsTheFirstStageWhichUnlocksTheSecond) {
    BattleGame game;
    EXPECT_TRUE(PlayBattle(game).isWon);
    game.Tap("btnOk");
    game.UntilScene("3-menu");
    EXPECT_EQ(StageController::GetStageMaxUnock(GameModeType::normal), 2);
}

TEST(Bot, LosesTheFirstStageByDoingNothing) {
    BattleGame game;
    const BattleResult result = PlayBattle(game, {.isIdle = true});
    EXPECT_FALSE(result.isWon);
    EXPECT_EQ(result.turrets, 0);
    game.Until("PopupDefeat");
}

TEST(Bot, PlaysTheSameBattleFromTheSameSeed) {
    // The random mode deals its cards by chance, besides the critical hits.
    const auto play = [](std::uint64_t seed) {
        BattleGame game(GameModeType::random, 1, {.seed = seed});
        const BattleResult result = PlayBattle(game, {.untilWave = 7});
        // The result alone could agree by chance, so the coins earned and the whole node tree are
        // compared as well. Each call builds and destroys its own game, so nothing carries over
        // from one play to the next.
        return std::tuple(result, game.Battle().combatCoinEarn, game.Tree());
    };
    const auto first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

TEST(Bot, RefusesAMannerItDoesNotKnowAndNamesTheTurretKinds) {
    GameDriver game;
    std::ostringstream out;
    Script script(game, out);
    AddBotCommands(script, game, out);
    // Each line must throw before anything is printed, which the empty output after the loop
    // confirms.
    for (const char* line : {"bot radar", "campaign time_warper", "campaign enemy", "bot 3x"}) {
        std::istringstream lines(line);
        EXPECT_THAT([&] { script.Run(lines); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr("a turret kind (machine_gun_tower, ")))
            << line;
    }
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace redoubt
