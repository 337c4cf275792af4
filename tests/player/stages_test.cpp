/*
 * Checks what the player's progress records: stars and victories by stage, the best endless run of
 * a round, finished tutorials, and the notices that follow a cleared stage. Most tests write
 * through a controller, restart, and ask again, so the answers come from the save. The stage
 * limits and the rewards named in the notices come from the small tables.
 */
#include "engine/scene/scenes.h"
#include "framework/assets/asset_manager.h"
#include "framework/localization/localization_controller.h"
#include "player/controllers/notification_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/tower_controller.h"
#include "player/controllers/tutorial_controller.h"
#include "player/models/stage_model.h"
#include "player/player_fixture.h"

namespace redoubt {
namespace {

using Stages = PlayerTest;

TEST_F(Stages, AStageIsClearOnceItHasAStarOrTheNextIsReached) {
    EXPECT_FALSE(StageController::IsClearStage(1));
    // The highest clear stage is never given as less than 1, even for a new player who has cleared
    // nothing.
    EXPECT_EQ(StageController::GetStageMaxClear(), 1);
    StageController::UnlockStage(3, true);
    StageController::SetAmountStar(2, 1);
    // Each call records one victory: two with 2 stars and one with 3. The best of them also lifts
    // the stage's stars from 1 to 3.
    for (int stars : {2, 2, 3}) StageController::SetTimeVictoryWithStar(2, stars);

    Restart();
    EXPECT_EQ(StageController::GetAmountStar(2), 3);
    EXPECT_TRUE(StageController::IsClearStage(2));
    EXPECT_FALSE(StageController::IsClearStage(3));
    EXPECT_TRUE(StageController::IsLockStage(3));
    EXPECT_FALSE(StageController::IsLockStage(4));
    EXPECT_EQ(StageController::GetStageMaxClear(), 2);
    // Victories are counted for their exact number of stars, so the one with 3 is not among these
    // two.
    EXPECT_EQ(StageController::GetTimeVictoryWithStar(2, 2), 2);
    // The single star set above was not a victory, so a first one with 1 star is still to come.
    EXPECT_TRUE(StageController::IsFirstVictoryWithStar(2, 1));
    EXPECT_FALSE(StageController::IsFirstVictory(2));
    EXPECT_TRUE(StageController::IsFirstVictory(3));

    // There are only five stages, so the number is held at 5.
    StageController::UnlockStage(6);
    EXPECT_EQ(StageController::GetStageMaxUnock(GameModeType::normal), 5);
}

TEST_F(Stages, TheBestEndlessRunLastsForItsRound) {
    constexpr auto board = LeaderboardType::infinity_mode_ranking_3;
    const RecordAbility used[] = {{AbilityIndex::gas, 2}};
    StageController::RecordWaveHighInfinite(board, 40, used, 4);
    // An equal wave must not replace the record. If it did, the list of abilities would be empty
    // and at(0) below would throw.
    StageController::RecordWaveHighInfinite(board, 40, {}, 4);
    StageController::AddWaveClearFirstLogged(2, 10);

    Restart();
    EXPECT_EQ(StageController::GetWaveHighInfinite(board, 4).recordAbilities.at(0).countUsed, 2);
    // Wave 12 is below the 40 of round 4, but round 5 has no record yet, so there it is a new
    // best.
    EXPECT_FALSE(StageController::IsWaveHigh(board, 12, 4));
    EXPECT_TRUE(StageController::IsWaveHigh(board, 12, 5));
    // The log remembers the pair: wave 10 of stage 2 is used up, wave 11 is not.
    EXPECT_FALSE(StageController::IsCanLogWaveClearFirst(2, 10));
    EXPECT_TRUE(StageController::IsCanLogWaveClearFirst(2, 11));
}

TEST_F(Stages, EachModeHasItsOwnTutorial) {
    TutorialController::SetDoneTutorial(GameModeType::random);
    TutorialController::SetDoneTutorialOtherBasic(TutorialType::multi_base);
    Restart();
    EXPECT_TRUE(TutorialController::IsCompleteTutorialRandomMode());
    // Finishing the tutorial of one mode must not mark that of another, and the same goes for the
    // single types below.
    EXPECT_FALSE(TutorialController::IsCompleteTutorialBasicNormal());
    EXPECT_TRUE(TutorialController::IsCompleteTutorialOtherBasic(TutorialType::multi_base));
    EXPECT_FALSE(TutorialController::IsCompleteTutorialOtherBasic(TutorialType::skill_card));
}

TEST_F(Stages, NoticesTellWhatTheNewestStageBrought) {
    // The notices are compared as text, so the assets and the English strings must be loaded
    // first.
    Scenes::Active().Add<AssetManager>();
    Scenes::Active().Add<LocalizationController>().LoadLocalizationData(SystemLanguage::English);
    // Clears a stage, then confirms notices until none is left, and returns all their texts joined
    // together.
    const auto clearAndConfirm = [&](int stage) {
        StageController::SetAmountStar(stage, 1);
        StageController::UnlockStage(stage + 1);
        EXPECT_TRUE(*StageController::isOpenClearNewStage);
        NotificationController::ShowNotiAfterClearNewStage();
        // Showing the notices uses up the flag, so one cleared stage is announced once.
        EXPECT_FALSE(*StageController::isOpenClearNewStage);

        std::string told;
        while (!dialogs->notices.empty()) {
            // The list is emptied before the callback runs, because confirming may add the next
            // notice, which the loop then picks up. Only the first of several would be read, so
            // they are expected one at a time.
            const Notice notice = std::exchange(dialogs->notices, {}).front();
            told += LocalizationController::Localize(notice.messageKey, notice.parameters);
            notice.okCallback();
        }
        return told;
    };
    // Expected texts come from the same strings as the notices, so a change of wording breaks
    // nothing here.
    const auto text = [](const char* key) { return LocalizationController::Localize(key); };

    // Clearing stage 1 opens stage 2, whose row adds these two turrets to the one of stage 1.
    EXPECT_THAT(clearAndConfirm(1), testing::HasSubstr(text("menu_upgrade_machine_gun_02_title") + ", " +
                                                       text("menu_upgrade_cannon_01_title")));
    EXPECT_FALSE(dialogs->isDailyRewardOpen);
    // The settings open the daily reward at stage 2. The exact match also shows that the hammer,
    // due at the same stage, is not announced.
    EXPECT_EQ(clearAndConfirm(2), text("uitex_daily_reward_desc"));
    EXPECT_TRUE(dialogs->isDailyRewardOpen);
    // Stage 4 has the same turrets as stage 3, so there is nothing to tell.
    EXPECT_EQ(clearAndConfirm(3), "");
}

TEST_F(Stages, TheLastTurretOpensTheInfiniteMode) {
    for (ObjectIndex turret : GetAllTurret()) {
        // Asked before each purchase, so a notice that came before the last turret would fail
        // here.
        EXPECT_TRUE(dialogs->notices.empty());
        // `none` buys the turret itself and not one of its upgrades.
        TowerController::UpgradeTower(turret, UpgradeType::none, 1, "");
    }
    EXPECT_EQ(dialogs->notices.at(0).messageKey, "uitext_unlock_content_desc");
}

}  // namespace
}  // namespace redoubt
