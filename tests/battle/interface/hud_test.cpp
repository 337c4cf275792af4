/*
 * Taps HUD buttons in a running battle and reads the outcome from shown texts, the camera, the
 * clock and the ability stock. Each test builds its own EquippedBattle first and reads shared
 * objects such as UIGameplayView::instance and Camera::Main() only after that. BattleLesson is
 * connected to the tutorial port once the battle stands, so the battle starts without it.
 */
#include <gtest/gtest.h>

#include "battle/hud/ui_gameplay_normal_view.h"
#include "battle/interface/equipped_battle.h"
#include "engine/render/camera.h"
#include "framework/common/time_controller.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

TEST(Hud, ASpeedChosenDuringAPauseAppliesWhenItEnds) {
    EquippedBattle game;
    struct Step {
        const char* button;
        float timeScale;
    };
    // The speeds cycle 1, 2, 3 and back to 1. The third tap moves from 2 to 3 while the clock
    // stands at 0, so the choice shows only when the fourth tap ends the pause.
    for (auto [button, timeScale] :
         {Step{"btnSpeedUp", 2}, {"btnPause", 0}, {"btnSpeedUp", 0}, {"btnPause", 3}, {"btnSpeedUp", 1}}) {
        game.Tap(button);
        EXPECT_EQ(TimeController::timeScaleGame(), timeScale) << button;
    }
}

/// A battle lesson that names no control.
struct BattleLesson : TutorialPort {
    bool isProgressTutorial() const override { return true; }
    bool IsTutorialForGameplay() const override { return true; }
    bool IsCanPressAbility(AbilityIndex) const override { return false; }
};

TEST(Hud, TheButtonGroupCollapsesDuringALessonAndKeepsTheSizeOfItsWholeLayout) {
    EquippedBattle game;
    Port<TutorialPort>::Connect<BattleLesson>();
    const UIGameplayView& hud = *UIGameplayView::instance;
    const Rect whole = hud.GetLayoutBtnWithWorld();
    game.Tap("btnCollapseGroupBtn");
    game.Step();
    ASSERT_FALSE(game.IsShown("btnSetting"));
    // The group keeps its full size here even though its buttons are hidden. Only its centre
    // moves, onto the collapse button, whose screen position must be turned into world units to
    // compare.
    const Rect collapsed = hud.GetLayoutBtnWithWorld();
    EXPECT_NEAR(collapsed.Width(), whole.Width(), 1e-4);
    EXPECT_NEAR(collapsed.Height(), whole.Height(), 1e-4);
    const Vec2 button = Camera::Main()->ScreenToWorld(game.CenterOf("btnCollapseGroupBtn"));
    EXPECT_NEAR(collapsed.Center().x, button.x, 1e-3);
    EXPECT_NEAR(collapsed.Center().y, button.y, 1e-3);
}

TEST(Hud, TheAbilityBarLeavesTheLessonToTheChoiceOfAnAbility) {
    EquippedBattle game;
    Port<TutorialPort>::Connect<BattleLesson>();
    EquippedBattle::ClearFirstStages();
    // With none in stock, the tap must lead to the shop although the lesson refuses every ability.
    AbilityController::SetAbility(AbilityIndex::gas, 0);
    game.Tap("bar_gas");
    game.Until("PopupShop");
}

TEST(Hud, ZoomsInThreeSteps) {
    EquippedBattle game;
    const float whole = Camera::Main()->orthographicSize;
    for (const char* level : {"2", "3", "1"}) {
        game.Tap("btnZoomCam");
        game.Wait(0.5);
        EXPECT_EQ(game.TextOf("txtLevelZoomIn"), level);
        EXPECT_EQ(Camera::Main()->orthographicSize < whole, level[0] != '1');
    }
}

TEST(Hud, CountsEnemiesAndAnnouncesEachWave) {
    EquippedBattle game;
    EXPECT_EQ(game.TextOf("txtEnemyRemain"), "5 / 5");
    // The first banner has to go before the wave is cleared, or the next wait would be met by the
    // old one.
    game.UntilGone("BannerWave", 2);
    game.ClearWave();
    game.Until("BannerWave");
    EXPECT_EQ(game.TextOf("txtWave"), "Wave 2/6");
}

TEST(Hud, TheBagHidesWhileAimingAndStaysShutForItsCooldown) {
    EquippedBattle game;
    TowerObject& turret = game.PlaceTurret(game.ground);
    game.Tap("btnPause");
    game.SelectFromBag("bag_hero");
    EXPECT_FALSE(game.IsShown("btnInventory"));
    game.TapCell(game.ground);
    EXPECT_GT(turret.GetRemainCooldownHero(), 0);

    const Cooldown& cooldown = static_cast<UIGameplayNormalView&>(*UIGameplayView::instance).GetCooldownInventory();
    // Waiting past the whole cooldown while paused must not reopen the bag, because the cooldown
    // runs on game time. The same wait after the pause does.
    game.Wait(cooldown.duration + 1);
    game.Tap("btnInventory");
    game.Wait(0.3);
    EXPECT_FALSE(game.IsShown("bag_hero")) << "the battle is paused";

    game.Tap("btnPause");
    game.Wait(cooldown.duration + 0.1);
    game.Tap("btnInventory");
    game.Until("bag_hero");
    EXPECT_EQ(game.TextOf("bag_hero"), "2");
}

TEST(Hud, TheBagsHammerAndMoveReachTheirTargets) {
    EquippedBattle game;
    constexpr Vec2i tree{6, 5};
    game.PlaceTurret(game.ground);
    // The hammer goes first because the turret's move ends on the cell where the tree stood. The
    // move itself takes two taps, first the turret and then its new cell.
    game.SelectFromBag("bag_hammer");
    game.TapCell(tree);
    game.Wait(2);
    game.SelectFromBag("bag_move_turret");
    game.TapCell(game.ground);
    game.TapCell(tree);
    game.Wait(2);
    EXPECT_EQ(game.TurretsOn(tree).size(), 1u);
    EXPECT_EQ(game.Stock(AbilityIndex::hammer), 2);
    EXPECT_EQ(game.Stock(AbilityIndex::move_turret), 2);
}

}  // namespace
}  // namespace redoubt
