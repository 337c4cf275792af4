/*
 * Drives the main menu through HubGame and checks what a player meets there: locks, one-time
 * greetings, the tutorial's raised targets, auto play and texts that fit. The setup function given
 * to HubGame runs before the first menu, so saves, config and ports are prepared there.
 * ReturnToMenu then opens the menu anew, which separates what happens once from what happens on
 * each visit. Much of the state is global, such as menuIndexTab and BattleState::stage, and the
 * tests write it directly before the menu reads it.
 */
#include <gtest/gtest.h>

#include "battle/modes/common/battle_state.h"
#include "config/developer_switches.h"

#include "config/tables/general_config.h"
#include "config/tables/weekly_configs.h"
#include "engine/platform/application.h"
#include "menu/hub_game.h"
#include "player/controllers/mission_controller.h"
#include "player/controllers/notification_controller.h"

#include "player/controllers/time_menu_controller.h"
#include "player/models/mission_model.h"
#include "player/models/setting_model.h"
#include "player/saves/player_model_manager.h"
#include "widgets/ports/dialogs_port.h"

namespace redoubt {
namespace {

struct CountingDialogs : DialogsPort {
    void OpenDailyReward() override { ++calendars; }
    void CheckAllMode() override { ++checks; }

    int calendars = 0, checks = 0;
};

int CalendarStage() {
    return ConfigManager::GetConfig<GeneralConfig>().stage_clear_daily_reward();
}

TEST(Hub, ANewPlayerIsToldWhatOpensEachLockedPlace) {
    HubGame game;
    const GeneralConfig& general = ConfigManager::GetConfig<GeneralConfig>();
    game.Tap("btnDailyReward");
    // The space after the number belongs to the expected text, so a message about stage 12 cannot
    // pass for one about stage 1.
    game.Expect(fmt::format("Clear stage {} ", CalendarStage()));
    game.Tap("btnRandomMode");
    game.Expect(fmt::format("Clear stage {} ", general.random_mode_unlock_mode_after_clearing_stage()));
    game.Tap("btnInfiniteMode");
    game.Expect("Unlock all three levels of every turret");
    // A refused tap must leave the player on the tab they were on, here the stages and further
    // down the turrets.
    EXPECT_TRUE(game.IsShown("stage1"));
    game.Tap("btnUpgrade");
    game.Tap("btnSkillCard");
    game.Expect(fmt::format("Clear stage {} ", general.stage_clear_requirement_for_unlock_skill_card()));
    EXPECT_TRUE(game.IsShown("machine_gun_01"));
}

TEST(Hub, TheInfiniteTabsPadlockFollowsTheTurretsHoweverTheyCome) {
    HubGame game;
    EXPECT_TRUE(game.IsShown("btnInfiniteMode/objLock"));
    const std::vector<ObjectIndex> turrets = GetAllTurret();
    // The turrets are unlocked through the controller and not by buying them in the menu, so the
    // padlock has to follow the player's data itself.
    for (const ObjectIndex turret : turrets) TowerController::UnlockTower(turret, true);
    game.Step(1);
    EXPECT_FALSE(game.IsShown("btnInfiniteMode/objLock"));
    // Taking back a single turret is enough to lock the tab again, which shows that the padlock is
    // not merely removed once.
    TowerController::SetTower(turrets.back(), UpgradeType::none, 0);
    game.Step(1);
    EXPECT_TRUE(game.IsShown("btnInfiniteMode/objLock"));
}

TEST(Hub, TheCalendarGreetsOnceInARunWhileTodayIsUnclaimed) {
    struct Case {
        bool cleared, claimed;
        int openings;
    };
    // The calendar opens only for a player who has cleared the stage and not yet claimed today's
    // reward; either condition alone gives zero openings.
    for (const auto [cleared, claimed, openings] : {Case{true, false, 1}, {true, true, 0}, {false, false, 0}}) {
        CountingDialogs* dialogs = nullptr;
        // In summer, when no event's offer comes first.
        HubGame game(
            [&] {
                dialogs = &Port<DialogsPort>::Connect<CountingDialogs>();
                // Clearing a stage means having reached the one after it: if the calendar needs
                // stage N, the cleared case stands on N + 1 and the other still on N.
                ReachStage(CalendarStage() + (cleared ? 1 : 0));
                DailyRewardModelItem& today = MissionController::GetDailyReward(1);
                today.isClaimed.Set(claimed);
                today.dayReceviedReward = TimeMenuController::UtcNow().Date();
                *PopupMissionList::isOpenGame = true;
            },
            {.now = 1'750'000'000});
        // This is the second menu of the run, so the counts below cover two visits: a calendar
        // that greeted on each would give 2.
        game.ReturnToMenu();
        EXPECT_EQ(dialogs->calendars, openings) << cleared << claimed;
        EXPECT_EQ(dialogs->checks, 1);
    }
}

TEST(Hub, OpensOnceOnTheTabThatABattleLeft) {
    HubGame game(Veteran);
    *menuIndexTab = static_cast<int>(TabMenuType::infinity_mode);
    game.ReturnToMenu();
    EXPECT_TRUE(game.IsShown("btnMap1"));
    // The first return used up the stored tab, so this one falls back to the stages.
    game.ReturnToMenu();
    EXPECT_FALSE(game.IsShown("btnMap1"));
    EXPECT_TRUE(game.IsShown("stagePresenter"));
}

TEST(Hub, LooksForATutorialWithEachNewStageUnlessToldNotTo) {
    HubGame game;
    EXPECT_EQ(game.tutorial->searches, 1);
    // No frame is stepped before the count is read, so the search has to start within AddStage
    // itself.
    StageController::AddStage();
    EXPECT_EQ(game.tutorial->searches, 2);
    PopupMissionList::SetSkipFindTutorial(true);
    StageController::AddStage();
    EXPECT_EQ(game.tutorial->searches, 2);
}

TEST(Hub, TheFirstMenuOfANewPlayerIsTheirFirstRunOnlyOnce) {
    bool wasFirst = false;
    // The flag is read in the setup because the first menu clears it; after the constructor it
    // would already be false.
    HubGame game([&] { wasFirst = GetPlayerModel<SettingModel>().isFirstTimePlay; });
    EXPECT_TRUE(wasFirst);
    EXPECT_FALSE(GetPlayerModel<SettingModel>().isFirstTimePlay);
    game.Restart();
    game.UntilScene(SceneName::menu);
    EXPECT_FALSE(GetPlayerModel<SettingModel>().isFirstTimePlay);
}

TEST(Hub, ShowsGatheredSubscriptionRewardsOnce) {
    HubGame game([] { NotificationController::rewardsFromSubscription->push_back({NameItem::gold, 77}); });
    EXPECT_TRUE(game.IsShown("PopupReceviedReward"));
    game.ReturnToMenu();
    EXPECT_FALSE(game.IsShown("PopupReceviedReward"));
}

TEST(Hub, TheBackKeyAsksBeforeQuitting) {
    HubGame game;
    game.PressKey("Escape");
    game.Tap("btnNo");
    // The first dialog must be gone before Escape is pressed again, so that the second press opens
    // a new dialog and does not meet the closing one.
    game.UntilGone("PopupYesNoOk");
    EXPECT_FALSE(Application::IsQuitRequested());
    game.PressKey("Escape");
    game.Tap("btnYes");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST(Hub, EachTutorialTargetAloneRisesAboveTheMaskAndGoesBackWhereItWas) {
    HubGame game(Veteran);
    PopupMissionList& hub = *PopupMissionList::instance;
    // This point comes as a task that may need frames to finish, so the game is run until it is
    // done. The other anchors return their point at once.
    const auto selectStage = [&] {
        const Task<Vec2> point = hub.GetPosSelectStage();
        game.Until([&] { return point.IsDone(); }, "the stage's point");
        return point.Result();
    };
    struct Case {
        std::string target;
        std::function<Vec2()> anchor;
    };
    // The taps below are real, so the order counts: each step starts from the screen that the tap
    // before it left.
    const Case steps[] = {
        {"stage1", selectStage},
        {"btnUpgrade", [&] { return hub.GetPosBtnUpgrade(); }},
        {"btnSkillCard", [&] { return hub.GetPosBtnSkillCard(); }},
        {"machine_gun_increase_attack",
         [&] { return hub.GetPosSkillCardItem(SkillCardIndex::machine_gun_increase_attack); }},
        {"btnBuy", [&] { return hub.GetPosUnlockButton(); }},
    };
    // Both places are noted before anything is raised. The shop button is never a target, so it
    // shows whether raising another control shifts the layout.
    const Vec2 start = game.CenterOf("btnStart"), shop = game.CenterOf("btnShop");
    // The dimmer covers the menu as it does in a tutorial. A control under it could not be tapped,
    // so a tap that arrives proves that the target was raised.
    Node& mask = View().With<Image>(Theme::dimmer).AddTo(game.Get("parentUITutorial"));
    EXPECT_EQ(hub.GetPosBtnStart(), start);
    EXPECT_TRUE(game.CanTap("btnStart"));

    for (const auto& [target, anchor] : steps) {
        const int stepsBefore = game.tutorial->stepsEnded;
        const Vec2 point = anchor();
        game.Wait(0.5);
        // Asking for an anchor also raises its control. One child means that the previous target
        // went back before this one came up.
        EXPECT_EQ(game.Get("parentUIOnTutorial").ChildCount(), 1) << target;
        EXPECT_LT(Distance(point, game.CenterOf(target)), 1) << target;
        EXPECT_EQ(game.CenterOf("btnShop"), shop) << target;
        // The tap goes to the point and not to the control by name, so whatever lies on top there
        // receives it.
        game.TapAt(point);
        game.Wait(0.5);
        EXPECT_EQ(game.tutorial->stepsEnded, stepsBefore + 1) << target;
    }
    // The last target has no successor to send it back, so it is returned explicitly; the mask
    // goes next, because it would catch the tap on btnStages.
    hub.RollbackUI();
    mask.Destroy();
    game.Tap("btnStages");
    game.Wait(0.5);
    EXPECT_EQ(game.Get("parentUIOnTutorial").ChildCount(), 0);
    EXPECT_LT(Distance(game.CenterOf("btnStart"), start), 1);
    // The stage must also regain its place in the row: one put back at the end would stand right
    // of stage2.
    EXPECT_LT(game.CenterOf("stage1").x, game.CenterOf("stage2").x);
}

TEST(Hub, AutoPlayEntersTheNextMapOfTheModeUntilTheLast) {
    struct Case {
        TabMenuType tab;
        int played;
        std::string scene;
        int next;
    };
    HubGame game(Veteran);
    // No week offers map 2 any more.
    for (auto& week : ConfigManager::GetConfig<InfiniteModeStageWeeklyConfig>().listConfigItems)
        std::ranges::replace(week.maps, 2, 3);
    AutoPlay::isAutoPlayRx().Set(true);
    // After infinite map 1 comes 3, since 2 was replaced in every week. With no map after the last
    // stage, or on a tab without a battle, the game stays in the menu and the stage keeps its
    // number.
    for (const auto& [tab, played, scene, next] : {Case{TabMenuType::select_stage, 2, SceneName::gameplay, 3},
                                                   {TabMenuType::infinity_mode, 1, SceneName::infinite, 3},
                                                   {TabMenuType::random_mode, 1, SceneName::random, 2},
                                                   {TabMenuType::select_stage, 9999, SceneName::menu, 9999},
                                                   {TabMenuType::upgrade, 1, SceneName::menu, 1}}) {
        *menuIndexTab = static_cast<int>(tab);
        *BattleState::stage = played;
        game.ReturnToMenu();
        game.UntilScene(scene);
        EXPECT_EQ(*BattleState::stage, next) << scene;
    }
}

TEST(Hub, EveryTextFitsOnEveryTabOfEveryScreen) {
    for (const Vec2i size : {Vec2i{1920, 1080}, {2400, 1080}, {1024, 768}}) {
        HubGame game(Veteran, {.size = size});
        // The controls are tapped in this order within one game, so a later one may lie on a tab
        // that an earlier one opened.
        for (const char* control : {"stage2", "btnInfiniteMode", "btnNextWeek", "btnRandomMode", "btnUpgrade",
                                    "machine_gun_03", "tab_support_turret", "tab_support_ability",
                                    "sonic_strike.damage", "btnSkillCard", "sniper_reduce_cost"}) {
            game.Tap(control);
            game.Wait(0.5);
            // Comparing with an empty list, and not just checking for emptiness, makes a failure
            // print the texts that overflow.
            EXPECT_EQ(game.OverflowingTexts(), std::vector<std::string>()) << control << " at " << size.x;
        }
    }
}

}  // namespace
}  // namespace redoubt
