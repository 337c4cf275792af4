/*
 * Plays stage after stage through the menu until the last one wanted is won or one stays lost.
 * PlayCampaign calls Conquer for each stage, which repeats PlayStage as needed, and PlayStage
 * shops, enters, lets PlayBattle fight and returns to the menu. SettleInMenu must run before each
 * PlayStage, and it may end inside a battle when a tutorial leads there.
 */
#include "support/game/bot/campaign.h"

#include <ostream>

#include "config/config_manager.h"
#include "config/tables/stage_config.h"
#include "engine/scene/scenes.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/tower_controller.h"
#include "support/game/game_driver.h"
#include "support/game/hand_follower.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

constexpr int mostReplays = 2;
// Shared by the heading and the rows, so both must pass seven values in the same order.
constexpr const char* tableLine = "{:>5} {:>5} {:>7} {:>7} {:>7} {:>7}  {}\n";

bool IsInMenu() {
    return Scenes::ActiveName() == SceneName::menu;
}

/// A new player's tutorial leads straight on into the first battle.
void SettleInMenu(GameDriver& game) {
    game.UntilScene(SceneName::menu);
    while (AwaitHand(game) && IsInMenu()) FollowHand(game, 1);
    DismissDialogs(game);
}

BattleResult PlayStage(GameDriver& game, int stage, const CampaignOptions& options) {
    // Asked anew for the shop and for the battle, since shopping may unlock the kind in between.
    const auto kindHeldTo = [&] {
        return options.onlyKind && TowerController::IsUnlockObjectType(*options.onlyKind) ? options.onlyKind
                                                                                          : std::nullopt;
    };
    // If the tutorial has already led into a battle, there is nothing to buy or enter, and that
    // battle is played as it stands.
    if (IsInMenu()) {
        GoShopping(game, options.shopping, kindHeldTo());
        game.Tap(fmt::format("stage{}/btnEnterStage", stage));
        game.Tap("btnStart");
        game.UntilScene(SceneName::gameplay);
    }

    const BattleResult result = PlayBattle(game, {.onlyKind = kindHeldTo()});
    // The dialog left open by the battle differs by outcome, and so does the button that closes
    // it.
    game.Tap(result.isWon ? "btnOk" : "btnQuit");
    SettleInMenu(game);
    return result;
}

StageResult Conquer(GameDriver& game, int stage, const CampaignOptions& options) {
    StageResult result{stage, PlayStage(game, stage, options)};
    // After a defeat in stage 5 the bot plays 4 and then 5 again, up to twice, which makes five
    // battles at most. Stage 1 has no stage before it, so its first defeat is final.
    for (; !result.battle.isWon && result.replays < mostReplays && stage > 1; ++result.replays) {
        // The outcome of the replay is not looked at; the next attempt follows even if it was
        // lost.
        PlayStage(game, stage - 1, options);
        result.battle = PlayStage(game, stage, options);
    }
    return result;
}

void Print(std::ostream& table, const StageResult& result) {
    const auto& [stage, battle, replays] = result;
    table << fmt::format(fmt::runtime(tableLine), stage, battle.wave, fmt::format("{:.1f}", battle.minutes),
                         battle.baseHp, battle.turrets, replays, battle.isWon ? "won" : "lost")
          << std::flush;
}

}  // namespace

std::vector<StageResult> PlayCampaign(GameDriver& game, const CampaignOptions& options) {
    SettleInMenu(game);
    if (options.table) {
        *options.table << fmt::format(fmt::runtime(tableLine), "stage", "waves", "minutes", "base hp", "turrets",
                                      "replays", "result");
    }

    const int last =
        options.lastStage.value_or(ConfigManager::GetConfig<StageConfig>().GetMaxStage(GameModeType::normal));
    std::vector<StageResult> results;
    // If the newest stage already lies beyond last, nothing is played and the list is empty.
    for (int stage = StageController::GetStageMaxUnock(GameModeType::normal); stage <= last; ++stage) {
        // The reference holds only until the next emplace_back, which may move the elements.
        const StageResult& result = results.emplace_back(Conquer(game, stage, options));
        if (options.table) Print(*options.table, result);
        if (!result.battle.isWon) break;
    }
    return results;
}

}  // namespace redoubt
