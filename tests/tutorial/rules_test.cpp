/*
 * Checks the rules that decide what a tutorial lets the player do, when a step may start, and how
 * its pointer targets are looked up. The guards are tested on a hand-made step and state, mostly
 * without a game, by listing the actions that they allow and comparing the list with an expected
 * string. The trigger tests need a real menu or battle, because the answers come from the stage,
 * the wave and the enemies counted there. The pointer test runs two lookups side by side for a few
 * frames and compares how they end.
 */
#include "battle/enemies/enemy_manager.h"
#include "engine/core/enum_names.h"
#include "player/controllers/stage_controller.h"
#include "player/models/tutorial_model.h"
#include "player/saves/player_model_manager.h"
#include "support/game/battle_game.h"
#include "tutorial/flow/triggers.h"
#include "tutorial/guards/tutorial_guards.h"
#include "tutorial/pointers/pointer_targets.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

/// Guards at one step, whose second location is unused.
struct GuardsAt : TutorialGuards {
    // Starts as a tutorial in progress with its step shown. The state points at this object's own
    // step, so a copy would go on pointing at the step of the object it was copied from; build
    // each one in place.
    GuardsAt(bool isInBattle, LocationTutorial where, TabTutorial control) {
        step.isTutorialGamePlay = isInBattle;
        step.location_tuts[0] = {.tut_location = where, .tut_btn = control, .x = 3, .y = 5};
        state.isProgressTutorial = true;
        state.isRuningTutorial.Set(true);
        state.tutorialCfgCurrent = &step;
    }
    // The guards read the state through this, so a test may change a field of state and ask again
    // with the same object.
    const TutorialState& State() const override { return state; }

    /// The guards that allow their action.
    std::string Allowed() const {
        // The order of the rows is the order of the names in the result, so the expected strings
        // depend on it. The step names cell 3, 5; "elsewhere" asks about 5, 3, which would be
        // allowed if x and y were mixed up.
        const std::pair<const char*, bool> answers[] = {
            {"gun", IsCanPressBuildTurret(ObjectType::machine_gun_tower)},
            {"radar", IsCanPressBuildTurret(ObjectType::radar_tower)},
            {"toCannon", IsCanPressChangeTurret(ObjectType::cannon_tower)},
            {"hammer", IsCanPressAbility(AbilityIndex::hammer)},
            {"balloon", IsCanPressAbility(AbilityIndex::balloon)},
            {"sell", IsCanPressSellTurret()},
            {"bag", IsCanPressInventory()},
            {"card1", IsCanPressCard(1)},
            {"card2", IsCanPressCard(2)},
            {"turret", IsCanClickTurret()},
            {"change", IsCanOpenChangeTurret({3, 5})},
            {"ground", IsCanOpenTurret({3, 5})},
            {"road", IsCanOpenAbility({3, 5})},
            {"elsewhere", IsCanOpenTurret({5, 3}) || IsCanOpenChangeTurret({5, 3})},
            {"obstacle", IsCanClickObstacle({3, 5})},
        };
        // Names are joined by single spaces, and the result is empty when nothing is allowed. At
        // an empty_ground step with tap_empty_ground, for example, it is "card2 ground road".
        std::string names;
        for (const auto& [name, isAllowed] : answers) {
            if (isAllowed) names += (names.empty() ? "" : " ") + std::string(name);
        }
        return names;
    }

    TutorialConfigItem step;
    TutorialState state;
};

TEST(TutorialGuards, ABattleStepAllowsWhatItNamesAndNothingWhileItWaits) {
    using enum TabTutorial;
    using Where = LocationTutorial;
    struct Case {
        Where where;
        TabTutorial control;
        const char* allowed;
    };
    // The expected string is the full list, so an action that is missing from it must be refused.
    // That is how radar, balloon, sell and elsewhere are tested: they appear in no row.
    for (const auto [where, control, allowed] : {
             Case{Where::ui_list_tower, tap_machine_gun_on_ui, "gun card2"},
             {Where::ui_list_tower_change, tap_cannon_on_ui, "toCannon card2"},
             {Where::ui_list_item_box, tap_item_hammer, "hammer card2"},
             {Where::ui_item_box, tap_item_box, "bag card2"},
             {Where::deck_list, tap_card_order_02, "card1 card2"},
             {Where::empty_ground, tap_empty_ground, "card2 ground road"},
             {Where::empty_ground, none, "card2"},
             {Where::ground_with_tower, tap_machine_gun_on_ground, "card2 turret change"},
             {Where::ground_with_static_object, tap_static_object, "card2 obstacle"},
         }) {
        GuardsAt guards(true, where, control);
        EXPECT_EQ(guards.Allowed(), allowed);
        // The tutorial is still in progress, but its step is no longer shown. Even card2, which
        // every row allows while the step runs, must now be refused.
        guards.state.isRuningTutorial.Set(false);
        EXPECT_EQ(guards.Allowed(), "");
    }
}

TEST(TutorialGuards, AMenuStepLeavesTheBattleAlone) {
    GuardsAt guards(false, LocationTutorial::ui_select_stage, TabTutorial::tap_menu_stage_upgrade_btn);
    // Kept for comparison with the same question after the tutorial is over: a menu step must make
    // no difference to the battle's answers.
    const std::string duringTheStep = guards.Allowed();
    EXPECT_TRUE(guards.IsCanPressTabUpgrade());
    EXPECT_FALSE(guards.IsCanPressTabSkillCard());
    EXPECT_FALSE(guards.IsCanPressSkillCardItem(SkillCardIndex::machine_gun_increase_attack));
    EXPECT_FALSE(guards.IsCanPressUIMenu());

    guards.state.isProgressTutorial = false;
    EXPECT_EQ(duringTheStep, guards.Allowed());
    EXPECT_TRUE(guards.IsCanPressTabSkillCard());
}

TEST(TutorialGuards, TheBattleControlsWaitOnlyForTheFirstBattleOfTheirMode) {
    struct Case {
        GameModeType mode;
        bool isGameplayDone, isRandomDone, allowed;
    };
    // The two flags differ in the normal and random rows, so reading the wrong mode's flag would
    // turn the answer round. A normal battle with only the random tutorial done, for instance, is
    // still held back. The infinite mode is free with neither done.
    for (const auto [mode, isGameplayDone, isRandomDone, allowed] : {
             Case{GameModeType::normal, false, true, false},
             {GameModeType::normal, true, false, true},
             {GameModeType::random, true, false, false},
             {GameModeType::random, false, true, true},
             {GameModeType::infinite, false, false, true},
         }) {
        // The mode is fixed when the game is built, so each row plays in its own.
        BattleGame game(mode);
        auto& tutorials = GetPlayerModel<TutorialModel>();
        // A later tutorial's battle step, shown or waiting, leaves them alone.
        GuardsAt guards(true, LocationTutorial::empty_ground, TabTutorial::tap_empty_ground);
        EXPECT_TRUE(guards.IsCanPressUIGamePlay()) << EnumName(mode);
        guards.state.isRuningTutorial.Set(false);
        EXPECT_TRUE(guards.IsCanPressUIGamePlay()) << EnumName(mode);

        // With no tutorial in progress, the recorded completions decide. They are set before the
        // guard is asked again.
        guards.state.isProgressTutorial = false;
        tutorials.isCompleteTutorialGameplay.Set(isGameplayDone);
        tutorials.isCompleteTutorialGameplayRandom.Set(isRandomDone);
        EXPECT_EQ(guards.IsCanPressUIGamePlay(), allowed) << EnumName(mode) << isGameplayDone << isRandomDone;
    }
}

TEST(TutorialTriggers, StartTriggersReadTheMenuAndTheBattle) {
    using enum TriggerTutorial;
    struct Case {
        TriggerTutorial trigger;
        const char* value;
        bool inMenu, inBattle;
    };
    // Each row holds the answers for both scenes. Stage 3 is unlocked but not cleared, so
    // clear_stage holds for 2 and not for 3 in the menu, and neither holds in battle. The battle
    // is on stage 3, so play_stage holds there for 3 alone.
    const Case cases[] = {
        {complete_previous_tut, "none", true, true},
        {play_wave, "1", false, true},
        {before_start_wave, "2", false, false},
        {clear_stage, "2", true, false},
        {clear_stage, "3", false, false},
        {play_stage, "3", false, true},
        {play_stage, "2", false, false},
        {complete_cooldown_change_card, "none", false, false},
        {first_carrier_aircraft_landed_at_landing_zone, "none", false, false},
        {unlock_turret, "machine_gun_01", true, true},
        {unlock_turret, "sniper_03", false, false},
        {after_time, "1", true, true},
        {after_time, "2", false, false},
        {after_wave, "0", false, true},
        {after_wave, "9", false, false},
    };
    // The argument picks the column to compare with, so one table serves both scenes.
    const auto check = [&cases](bool Case::* expected) {
        for (const Case& each : cases)
            EXPECT_EQ(IsCanPLayTutorial({each.trigger, each.value}, 2), each.*expected) << EnumName(each.trigger);
    };
    GameDriver game;
    game.UntilScene(SceneName::menu);
    StageController::UnlockStage(3, true);
    check(&Case::inMenu);
    // The menu column has to be checked before this, since entering the battle leaves the menu.
    EnterBattle(game, GameModeType::normal, 3);
    check(&Case::inBattle);
}

TEST(TutorialTriggers, ActionTriggersCountTheCurrentWave) {
    BattleGame game;
    // One fighter is counted for the current wave, while no carrier is and nothing has been
    // killed.
    EnemyManager::instance->IncreaseSpawnEnemy(ObjectIndex::fighter_aircraft_01, 1);
    using enum ActiveTriggerTutorial;
    struct Case {
        ActiveTriggerTutorial trigger;
        float value;
        bool holds;
    };
    // Fractions are treated in two ways. A kill_enemy value is compared as it stands, so 0.5 is
    // not met by no kills. A spawn value loses its fraction: one fighter meets 1.9, which counts
    // as 1, but not 2. An infinite spawn value holds even with no carrier.
    for (const auto [trigger, value, holds] : {
             Case{kill_enemy, 0, true},
             {kill_enemy, 0.5f, false},
             {spawn_fighter_aircraft_01, 1.9f, true},
             {spawn_fighter_aircraft_01, 2, false},
             {spawn_carrier_aircraft_01, 1, false},
             {spawn_carrier_aircraft_01, std::numeric_limits<float>::infinity(), true},
             {kill_all_aircraft_type_enemy, 0, true},
             {carrier_landed, 1, false},
             {distance_card_move_on_rail, 0, false},
         }) {
        TutorialConfigItem step;
        step.action_to_trigger = trigger;
        step.action_to_trigger_value = value;
        EXPECT_EQ(IsCanRunTutorial(step, false, 0), holds) << EnumName(trigger) << ' ' << value;
        // With true as the second argument the step may run whatever its trigger says, including
        // in the rows that fail above.
        EXPECT_TRUE(IsCanRunTutorial(step, true, 0));
    }
}

TEST(TutorialPointers, ATurretChangeIsLookedForOnceAndABuildPopupIsAwaited) {
    BattleGame game;
    TutorialConfigItem step;
    step.location_tuts[0] = {.tut_location = LocationTutorial::ui_list_tower_change,
                             .tut_btn = TabTutorial::tap_cannon_on_ui};
    step.location_tuts[1] = {.tut_location = LocationTutorial::ui_list_tower, .tut_btn = TabTutorial::tap_cannon_on_ui};
    PointerTargets targets;
    // Both lookups start before any frame passes and find no popup open. Declared after step and
    // targets, the tasks are also destroyed before them.
    const Task<Vec2> change = targets.GetPosFinger(step, 0);
    const Task<Vec2> build = targets.GetPosFinger(step, 1);
    game.Step(8);
    // Stops the test if the lookup is still going, so that Result is asked only of a finished
    // task. The change lookup ends with an exception, while the build lookup goes on waiting for
    // its popup.
    ASSERT_TRUE(change.IsDone());
    EXPECT_ANY_THROW(change.Result());
    EXPECT_FALSE(build.IsDone());
}

}  // namespace
}  // namespace redoubt
