#include "battle/field/landing_zone_manager.h"
#include "battle/modes/game_play_manager.h"
#include "engine/core/enum_names.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/raycast.h"
#include "framework/popup/popup_manager.h"
#include "player/controllers/currency_controller.h"
#include "tutorial/tutorial_game.h"
#include "widgets/ports/tutorial_port.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

/// The back key leads to it wherever no other dialog is open.
bool OpenPauseDialog(TutorialGame& game) {
    if (!GamePlayManager::instance || PopupManager::countListPopupOpen() > 0) return false;
    game.PressKey("Escape");
    game.Until("PopupPause");
    return true;
}

bool IsBattleStepWaitingInMenu() {
    return !GamePlayManager::instance && Tutorial().isProgressTutorial() && Tutorial().IsTutorialForGameplay() &&
           Tutorial().isWaitRunTutorial();
}

class Interruption : public testing::TestWithParam<TutorialType> {
protected:
    /// Interrupts each step in a game of its own, after which the hand must still lead to the end.
    static void AtEveryStep(const std::function<void(TutorialGame&)>& interrupt) {
        for (int step = 0, steps = 1; step < steps; ++step) {
            TutorialGame game(GetParam());
            steps = game.StepCount();
            game.Enter();
            FollowHand(game, step);
            ASSERT_TRUE(AwaitHand(game));
            SCOPED_TRACE(std::string(game.Mission()));

            interrupt(game);
            FollowHand(game);
            EXPECT_TRUE(game.IsRecordedAsDone());
            EXPECT_FALSE(PointToTap(game));
        }
    }
};

TEST_P(Interruption, TheBackKey) {
    AtEveryStep([](TutorialGame& game) {
        const bool isInMenu = !GamePlayManager::instance;
        const int step = game.Manager().indexTutorialCurrent;
        game.PressKey("Escape");
        game.Wait(0.5);
        if (isInMenu) {
            EXPECT_TRUE(game.Manager().indexTutorialCurrent == step + 1 || !Tutorial().isProgressTutorial());
            EXPECT_EQ(PopupManager::countListPopupOpen(), 0);
            if (Tutorial().IsTutorialForGameplay()) game.Tap("btnStart");
            return;
        }
        game.PressKey("Escape");
        game.Wait(0.5);
        EXPECT_EQ(game.Manager().indexTutorialCurrent, step);
        EXPECT_TRUE(GamePlayManager::instance->isPause.Get());
    });
}

TEST_P(Interruption, RestartingTheStage) {
    AtEveryStep([](TutorialGame& game) {
        if (!OpenPauseDialog(game)) return;
        game.Tap("PopupPause/btnRestart");
        game.UntilGone("PopupPause");
        ASSERT_TRUE(AwaitHand(game));
        // A battle part resumes at the step whose place in its tutorial is that of the table's first battle row:
        // the third step of a campaign tutorial, the first of the random one.
        const int resumed = game.type == TutorialType::random ? 0 : 2;
        EXPECT_EQ(game.Manager().indexTutorialCurrent, resumed);
    });
}

TEST_P(Interruption, LeavingTheBattle) {
    AtEveryStep([](TutorialGame& game) {
        if (!OpenPauseDialog(game)) return;
        game.Tap("PopupPause/btnExit");
        game.SettleInMenu();
        EXPECT_EQ(Tutorial().isProgressTutorial(), game.type == TutorialType::basic);
        EXPECT_FALSE(PointToTap(game));
        game.Tap("btnStart");
        game.Until([] { return static_cast<bool>(GamePlayManager::instance); }, "the battle", 30);
    });
}

TEST_P(Interruption, QuittingTheGame) {
    AtEveryStep([](TutorialGame& game) {
        game.Restart();
        game.SettleInMenu();
        game.Enter();
    });
}

TEST_P(Interruption, Skipping) {
    AtEveryStep([](TutorialGame& game) {
        if (PopupManager::countListPopupOpen() > 0) return;
        game.Tap("btnSkipTutorial");
        game.Wait(1);
        EXPECT_FALSE(Tutorial().isProgressTutorial());
        for (const char* part : {"imgDark", "spaceSoldier", "spaceSoldierLeft", "btnSkipTutorial"})
            EXPECT_FALSE(game.IsShown(part)) << part;
        if (GamePlayManager::instance) {
            EXPECT_FALSE(GamePlayManager::instance->isPause.Get());
        } else {
            EXPECT_EQ(game.Get("parentUIOnTutorial").ChildCount(), 0);
        }
    });
}

/// An airway has no guard of its own: while the air is targeted, a tap on it is taken in any shown step.
bool IsOnTargetedAirway(Vec2 point) {
    const auto& battle = GamePlayManager::instance;
    return battle && battle->isEnableAir() &&
           LandingZoneManager::instance->IsOnAirway(Camera::Main()->ScreenToWorld(point));
}

bool IsWithinAny(const TutorialGame& game, const Node* hit, std::initializer_list<const char*> names) {
    return std::ranges::any_of(
        names, [&](const char* name) { return hit && game.Find(name) && hit->IsWithin(game.Get(name)); });
}

/// What is meant to work during any step, and whatever the step itself asks for.
bool IsAllowed(const TutorialGame& game, Vec2 point) {
    if (IsOnTargetedAirway(point)) return true;
    const Node* hit = RaycastUi(point);
    const Node* target = RaycastUi(*PointToTap(game));
    if (Distance(point, *PointToTap(game)) < 150 || (hit && hit == target)) return true;
    // Only the mode's first battle holds back the zoom and the gold offers.
    const bool isHudFree = GamePlayManager::instance && Tutorial().IsCanPressUIGamePlay();
    return IsWithinAny(
               game, hit,
               {"btnSkipTutorial", "btnSetting", "btnCollapseGroupBtn", "parentUIOnTutorial", "btnEndTutorial"}) ||
           (isHudFree && IsWithinAny(game, hit, {"btnZoomCam", "btnGoldBuff", "btnGoldPlus"}));
}

/// An item of the ability bar that has run out offers the shop, and the random box shows its shop and its rates, also
/// during a lesson.
bool OpensADialogOfItsOwn(const TutorialGame& game, const Node* hit) {
    return IsWithinAny(
        game, hit,
        {"layoutAbilityTopPresenter", "PopupPurchaseRandomBox/btnInfo", "PopupPurchaseRandomBox/btnPlusCoin"});
}

TEST_P(Interruption, TapsAnywhereElseDoNothing) {
    TutorialGame game(GetParam());
    game.Enter();
    while (AwaitHand(game)) {
        SCOPED_TRACE(std::string(game.Mission()));
        const auto situation = [&game] {
            const auto battle = GamePlayManager::instance;
            return fmt::format("step {}, {} dialogs, {} coins, {} gold, paused {}, zoom {}",
                               game.Manager().indexTutorialCurrent, PopupManager::countListPopupOpen(),
                               battle ? battle->currency.Get().ToString() : "no", CurrencyController::GetCurrencyGold(),
                               battle && battle->isPause.Get(), battle ? EnumName(battle->zoomInCamType.Get()) : "");
        };
        const std::string before = situation();
        // Any turret will do where one is asked for, and any point of the airway.
        const bool takesAny = game.Mission() == "upgrade_tower_01" || game.Mission() == "select_airway";
        for (float y = 50; y < Screen::Height() && !takesAny; y += 80) {
            for (float x = 60; x < Screen::Width(); x += 80) {
                if (IsAllowed(game, {x, y})) continue;
                const Node* hit = RaycastUi({x, y});
                const int dialogs = PopupManager::countListPopupOpen();
                game.TapAt({x, y});
                // Such a dialog must close again and leave the lesson as it was.
                if (PopupManager::countListPopupOpen() > dialogs && OpensADialogOfItsOwn(game, hit)) {
                    game.PressKey("Escape");
                    game.Wait(0.5);
                }
                ASSERT_EQ(situation(), before) << "after a tap at " << x << ' ' << y;
            }
        }
        FollowHand(game, 1);
    }
    EXPECT_TRUE(game.IsRecordedAsDone());
}

TEST_P(Interruption, AHastyPlayerWhoTapsEverythingTwice) {
    for (const int framesApart : {0, 2, 6, 12}) {
        SCOPED_TRACE(framesApart);
        TutorialGame game(GetParam());
        game.Enter();
        const auto tapTwice = [&] {
            if (const auto point = PointToTap(game)) {
                game.TapAt(*point);
                game.Step(framesApart);
                game.TapAt(*point);
            } else if (IsBattleStepWaitingInMenu() && game.CanTap("btnStart")) {
                // The second tap on the stage passes over the step that shows Start, so the player finds it alone.
                game.Tap("btnStart");
            }
            return game.IsRecordedAsDone();
        };
        for (int frame = 0; frame < 6000 && !tapTwice(); ++frame) game.Step();
        EXPECT_TRUE(game.IsRecordedAsDone()) << "stuck at " << game.Mission();
    }
}

INSTANTIATE_TEST_SUITE_P(Tutorials, Interruption, testing::ValuesIn(everyTutorial),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace
}  // namespace redoubt
