/*
 * Plays tutorials in a driven game and checks that steps advance, stay dropped or resume, and that
 * the hand, the mask and the lifted controls end up where they belong. Typically a TutorialGame is
 * built for one tutorial, FollowTo brings it to a named step, and FollowHand taps on from there.
 * The count that FollowHand returns is itself a check: it falls short when the hand points at
 * something that does not answer. Order matters throughout, since a tap or a followed step changes
 * the current step that the next line reads.
 */
#include "battle/abilities/ability_manager.h"
#include "battle/field/map_controller.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/obstacles/obstacle_object.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/stage_controller.h"
#include "support/game/battle_game.h"
#include "tutorial/overlay/ui_tutorial.h"
#include "tutorial/tutorial_game.h"
#include "widgets/ports/tutorial_port.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

TEST(TutorialFlow, ADroppedStepDoesNotComeBackWhenItsTriggerHolds) {
    TutorialGame game(TutorialType::basic_aircraft);
    game.Enter();
    game.Wait(0.5);
    // The test proves something only if a step is still waiting for its trigger here. After the
    // pause the wait below has to run out, because a step that came up during it would make the
    // condition true.
    ASSERT_TRUE(Tutorial().isProgressTutorial() && Tutorial().isWaitRunTutorial());

    Tutorial().PauseProgressTutorial();
    EXPECT_FALSE(game.WaitFor([] { return Tutorial().isRuningTutorial().Get(); }, 15));
}

TEST(TutorialFlow, ATapOnTheTargetedAirwayIsTakenInAnyShownStep) {
    TutorialGame game(TutorialType::basic_aircraft);
    game.Enter();
    game.FollowTo("leave_airway");
    // The step asks for the airway button; the airway itself is still targeted.
    const Vec2 middle = Camera::Main()->ViewRect().Center();
    // Looks for the path point nearest to the middle of the view, which is the likeliest to be on
    // screen. Of two equally near points the first is kept, and an empty path leaves the optional
    // unset, which the assertion catches before it is dereferenced.
    std::optional<Vec2> other;
    for (const PositionInfo& point : MapController::instance->GetAircraftPath(1)) {
        if (!other || Distance(point.position, middle) < Distance(*other, middle)) other = point.position;
    }
    ASSERT_TRUE(other);
    // Read before the tap moves the index on. Exactly one more is expected, so a tap that counted
    // twice would fail too.
    const int step = game.Manager().indexTutorialCurrent;
    game.TapAt(Camera::Main()->WorldToScreen(*other));
    EXPECT_EQ(game.Manager().indexTutorialCurrent, step + 1);
}

TEST(TutorialFlow, AStepThatWasEndedWhileItWaitedDoesNotComeBack) {
    TutorialGame game(TutorialType::basic);
    FollowHand(game);
    LoadSceneMenuFromGameplay();
    game.SettleInMenu();
    ASSERT_EQ(game.Mission(), "select_upgrade_btn");
    game.Tap("stage1");

    // The step left behind by the tap on stage1 gets its chance to return here: another stage is
    // unlocked and some time passes before the check.
    StageController::UnlockStage(2, true);
    game.Wait(1);
    EXPECT_FALSE(Tutorial().isRuningTutorial().Get());
}

TEST(TutorialFlow, AMineStepReadiesTheMine) {
    TutorialGame game(TutorialType::basic);
    game.FollowTo("place_ability_03");
    AbilityManager::instance->ResetCooldown(AbilityIndex::mine);
    // A result of 2 means that both steps were carried out; a mine that could not be used would
    // stop the hand short.
    EXPECT_EQ(FollowHand(game, 2), 2);
}

TEST(TutorialFlow, AnObstacleThatFallsAtOneBlowHoldsNothingUp) {
    TutorialGame game(TutorialType::basic);
    game.FollowTo("destroy_static_object");
    // Bound while destroy_static_object is still the current step. Following the hand moves
    // tutorialCfgCurrent on, but this reference keeps naming the obstacle's own cell.
    const auto& place = game.Manager().tutorialCfgCurrent->location_tuts[0];
    FollowHand(game, 1);
    ObstacleManager::instance->GetObstacleObject(Vec2i{place.x, place.y})->BeAttackOneHit(true);

    game.FollowTo("complete_tutorial");
}

// It still takes the mask away, as every control that ends a step does, and the tap on the screen still goes.
TEST(TutorialFlow, AControlOfTheOtherSceneEndsNoStep) {
    TutorialGame game(TutorialType::basic);
    // The flag is the opposite of the scene that the step belongs to: a menu step is ended as if
    // from the battle, and a battle step as if from the menu. In both rounds the mission must stay
    // the same and still have a point to tap.
    for (const auto [mission, isOnGameplay] : {std::pair{"select_stage", true}, {"select_ground", false}}) {
        game.FollowTo(mission);
        if (isOnGameplay) {
            UITutorial::instance->SetActiveBtnTabScreen(true);
            game.Tap("btnTabScreen");
            EXPECT_FALSE(game.IsShown("btnTabScreen"));
        } else {
            Tutorial().EndStepTutorial(isOnGameplay);
        }
        game.Wait(0.5);
        EXPECT_EQ(game.Mission(), mission);
        EXPECT_TRUE(PointToTap(game));
        EXPECT_FALSE(game.IsShown("imgDark")) << mission;
    }
}

TEST(TutorialFlow, SkippingBeforeTheHandHasComeLeavesNothingLifted) {
    // Two different moments of the opening are tried, each in a new game because finishing the
    // tutorials ends them for good in the old one. The long wait afterwards lets anything that was
    // still on its way arrive and be noticed.
    for (const int frames : {3, 12}) {
        GameDriver game({}, {}, Tutorials::shown);
        game.Until("btnSkipTutorial");
        game.Step(frames);
        FinishAllTutorials();
        game.Wait(3);
        EXPECT_FALSE(PointToTap(game));
        EXPECT_EQ(game.Get("parentUIOnTutorial").ChildCount(), 0);
    }
}

// The step after it waits for the battle, so nothing in the menu would take the hand or the panel away again.
TEST(TutorialFlow, PassingOverTheStartStepBeforeItsHandHasComeLeavesNothingLifted) {
    TutorialGame game(TutorialType::basic);
    game.FollowTo("select_stage");
    FollowHand(game, 1);
    // The step must already be running when Escape is pressed, but only a few frames old. Waiting
    // for the hand instead would miss the moment under test.
    game.Until([] { return Tutorial().isRuningTutorial().Get(); }, "the start step");
    ASSERT_EQ(game.Mission(), "select_start");
    game.Step(3);
    game.PressKey("Escape");
    game.Wait(1);
    EXPECT_FALSE(PointToTap(game));
    EXPECT_EQ(game.Get("parentUIOnTutorial").ChildCount(), 0);

    game.Tap("btnUpgrade");
    EXPECT_FALSE(game.IsShown("btnStart"));
}

TEST(TutorialFlow, TheRandomTutorialIsDroppedByABattleOfAnotherMode) {
    TutorialGame game(TutorialType::random);
    Tutorial().StartTutorialRandom();
    game.Tap("btnStart");
    game.UntilScene(SceneName::gameplay);
    game.Wait(1);
    EXPECT_FALSE(Tutorial().isProgressTutorial());
}

TEST(TutorialFlow, TheHandFollowsAResizedWindow) {
    TutorialGame game(TutorialType::basic);
    for (const auto [mission, size] : {std::pair{"select_start", Vec2i{1024, 768}}, {"select_ground", {2400, 1080}}}) {
        game.FollowTo(mission);
        // Resized after the step has been reached, so the hand was placed for the old size. The
        // tap succeeds only if the hand has moved along with its target. The second round starts
        // from the 1024x768 that the first one left.
        Screen::Resize(size);
        EXPECT_EQ(FollowHand(game, 1), 1);
    }
}

TEST(TutorialPointers, TheHandRisesThirtyPixelsAboveTheAirwayButtonAndStaysOnIt) {
    struct Case {
        Vec2i size;
        float rise;
    };
    // The button is 47 pixels tall at 1024x768, where 30 would reach the supply button above it.
    for (const auto [size, rise] : {Case{{1024, 768}, 16}, {{1920, 1080}, 30}, {{3840, 2160}, 30}}) {
        TutorialGame game(TutorialType::basic_aircraft, {.size = size});
        game.Enter();
        game.FollowTo("select_airway_btn");
        const Vec2 button = game.CenterOf("btnEnableAir");
        // Positive means above the button. The rise is 30 at both larger sizes, so it does not
        // grow with the window, and only the small window lowers it, to 16.
        EXPECT_NEAR(game.Get("Finger").Position().y - button.y, rise, 0.01f) << size.x;
        EXPECT_EQ(FollowHand(game, 1), 1) << size.x;
    }
}

TEST(TutorialPointers, AFoldedButtonGroupOpensWhenTheHandPointsAtTheAirwayButton) {
    TutorialGame game(TutorialType::basic_aircraft);
    game.Enter();
    for (const std::string_view mission : {"select_airway_btn", "leave_airway"}) {
        // The fold has no guard, so a player may fold the group during any step.
        game.Tap("btnCollapseGroupBtn");
        // Shows that the tap really folded the group. In the second round it also shows that the
        // group had been open, since a tap on a folded group would have opened it.
        ASSERT_FALSE(game.IsShown("btnEnableAir"));
        game.FollowTo(mission);
        EXPECT_TRUE(game.IsShown("btnEnableAir")) << mission;
        EXPECT_EQ(FollowHand(game, 1), 1) << mission;
    }
}

TEST(TutorialOverlay, HandsKeepTheirSideAndTheMaskAndTheSkipButtonAnswerAtOnce) {
    TutorialGame game(TutorialType::basic);
    game.FollowTo("select_ground");
    UITutorial& overlay = *UITutorial::instance;
    const Node& hand = game.Get("Finger");

    // Even at the bottom edge the hand keeps its drawing, unturned.
    overlay.SetPosFinger(0, {600, 10}, true);
    EXPECT_EQ(hand.LocalScale(), Vec2(1, 1));
    EXPECT_TRUE(game.IsShown("Finger/fingerLeft"));
    EXPECT_FALSE(game.IsShown("Finger/fingerRight"));
    // Laid on a control, it still comes from where the step said.
    overlay.SetParentForFinger(0, game.Get("btnSetting"));
    // The hand's node now hangs under the button, so its path changes. RollBackParent then returns
    // it before the remaining checks.
    EXPECT_TRUE(game.IsShown("btnSetting/Finger/fingerLeft"));
    overlay.RollBackParent();

    overlay.SetImgDark(true);
    EXPECT_TRUE(game.IsShown("imgDark"));
    overlay.SetImgDark(false);
    EXPECT_FALSE(game.IsShown("imgDark"));

    overlay.SetActiveBtnSkip(false);
    EXPECT_FALSE(game.IsShown("btnSkipTutorial"));
    overlay.SetActiveBtnSkip(true);
    // One frame is all that the button gets before it must take a tap.
    game.Step();
    EXPECT_TRUE(game.CanTap("btnSkipTutorial"));
}

TEST(TutorialFlow, TheCameraTakesTheTutorialsHeightWhateverThePanLimitSays) {
    struct Case {
        TutorialType type;
        float y;
    };
    for (const auto [type, y] : {Case{TutorialType::basic_aircraft, 1.0625f},
                                 {TutorialType::multi_base, -0.31f},
                                 {TutorialType::random, -1.12f}}) {
        TutorialGame game(type);
        game.Enter();
        // The camera is read once the step is shown, as its place is part of what the step sets
        // up. Height differs with the tutorial, while x is the middle of the map's viewport in all
        // three.
        ASSERT_TRUE(AwaitHand(game));
        const Vec2 camera = Camera::Main()->GetNode().Position();
        EXPECT_FLOAT_EQ(camera.y, y) << EnumName(type);
        EXPECT_FLOAT_EQ(camera.x, MapController::instance->mapData->viewport().Center().x) << EnumName(type);
    }
}

TEST(TutorialFlow, SkillCardsAreTaughtOnceTheirTabIsOpenAndNoneIsBoughtTwice) {
    TutorialGame game(TutorialType::skill_card);
    // Restarting in the middle of the lesson makes the player go through it again, which is where
    // a second purchase could slip in.
    game.FollowTo("skill_card_unlock_02");
    game.Restart();
    game.SettleInMenu();

    // All steps but one are followed after the restart, so the lesson resumes near its beginning
    // and not at the step where it was left.
    EXPECT_EQ(FollowHand(game), game.StepCount() - 1);
    // Buying the card again would have made this 2.
    EXPECT_EQ(SkillCardController::GetSkillCardLevel(SkillCardIndex::machine_gun_increase_attack), 1);
    EXPECT_EQ(StageController::GetStageMaxClear(),
              ConfigManager::GetConfig<GeneralConfig>().stage_clear_requirement_for_unlock_skill_card());
}

}  // namespace
}  // namespace redoubt
