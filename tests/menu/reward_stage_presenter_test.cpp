/*
 * Checks a stage's reward panel against the player's progress: it shows what the next victory
 * would pay, drops what has already been earned, and follows the level of a retry card.
 */
#include "menu/stages/reward_stage_presenter.h"

#include <gtest/gtest.h>

#include "config/config_manager.h"
#include "config/tables/stage_config.h"
#include "engine/scene/scenes.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/stage_controller.h"
#include "support/game/game_driver.h"
#include "widgets/kit/screen.h"

namespace redoubt {
namespace {

TEST(StageRewards, ShowWhatTheNextVictoryPaysAndFollowTheRetryCard) {
    GameDriver game;
    game.UntilScene("3-menu");
    auto& panel =
        AddLayer(Scenes::Active(), 1, Make<RewardStagePresenter>().Name("rewards")).Require<RewardStagePresenter>();
    const StageConfigItem& stage = *ConfigManager::GetConfig<StageConfig>().GetStage(GameModeType::normal, 1);
    panel.SetData(stage);
    game.Step();
    for (const auto& [label, amount] : {std::pair{"rewards/txtCompleteReward3Star", "+270"},
                                        {"rewards/txtCompleteReward2Star", "+225"},
                                        {"rewards/txtCompleteReward1Star", "+180"}}) {
        EXPECT_EQ(game.TextOf(label), amount) << label;
    }
    EXPECT_EQ(game.TextOf("rewards/FirstClearRewardPresenter"), "x2");

    // A three-star clear uses up the first-clear bonus and the three-star reward, so both leave
    // the panel once SetData is called again.
    StageController::SetTimeVictoryWithStar(1, 3);
    panel.SetData(stage);
    game.Step();
    EXPECT_FALSE(game.IsShown("rewards/layoutFirstClear") || game.IsShown("rewards/txtCompleteReward3Star"));

    constexpr SkillCardIndex card = SkillCardIndex::increase_retry_stage_clear_reward;
    // std::stoi accepts a leading plus sign, so a label such as "+270" would read as 270.
    const auto amount = [&] { return std::stoi(game.TextOf("rewards/txtCompleteRewardRetry3Star")); };
    SkillCardController::IsSkillCardUnlockRx(card).Set(true);
    // SetData is not called again here, so the label must follow the card by itself. The amount is
    // read anew in each round, so level 3 has to beat level 2.
    for (int level : {2, 3}) {
        const int before = amount();
        SkillCardController::GetSkillCardLeveRx(card).Set(level);
        EXPECT_GT(amount(), before);
    }
}

}  // namespace
}  // namespace redoubt
