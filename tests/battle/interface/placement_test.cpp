/*
 * Checks that popups over the map stay on the screen and clear of the HUD, from the plain geometry
 * up to real taps. HudPanel::MoveClear and KeepInView are tested with bare numbers, without a
 * battle. The popup tests then open the real popups at the view's edges or on cells near its
 * corners, in several screen sizes, and measure or press their buttons. Camera and HUD state carry
 * over between steps of one battle, so the helpers close what they open.
 */
#include <gtest/gtest.h>

#include "battle/field/map_controller.h"
#include "battle/hud/hud_panel.h"
#include "battle/interface/equipped_battle.h"
#include "battle/tile_popups/click_tile_popup_manager.h"
#include "battle/tile_popups/option_panel.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/raycast.h"
#include "engine/ui/rect_transform.h"

namespace redoubt {
namespace {

TEST(HudPanel, PushesABoxAwayFromItsAnchor) {
    struct Case {
        Vec2 anchor;
        Axis escape;
        Vec2 center, halfSize, expected;
    };
    const Rect area{{-2, -1}, {2, 1}};
    for (const auto& [anchor, escape, center, halfSize, expected] : {
             // A box that overlaps is moved along the escape axis until its side meets the area's
             // far edge: half size 1 at (0, 1.5) goes right to x = 2 + 1 = 3. What lies beyond the
             // anchored edges also counts as covered, so (5, 0), to the right of a bottom right
             // panel, still goes left to -2 - 1 = -3. At (5, 2) the box only touches the top edge
             // at y = 1 and stays.
             Case{Anchor::TopLeft, Axis::Vertical, {1, 0.5f}, {0, 0}, {1, -1}},
             {Anchor::TopLeft, Axis::Vertical, {-9, 7}, {1, 1}, {-9, -2}},  // Behind it is no escape.
             {Anchor::TopLeft, Axis::Vertical, {3, 0}, {1, 1}, {3, 0}},     // Touching is clear.
             {Anchor::Top, Axis::Vertical, {-2.5f, 0}, {1, 1}, {-2.5f, -2}},
             {Anchor::Top, Axis::Vertical, {-9, 0}, {1, 1}, {-9, 0}},
             {Anchor::BottomLeft, Axis::Horizontal, {0, 1.5f}, {1, 1}, {3, 1.5f}},
             {Anchor::BottomRight, Axis::Horizontal, {5, 0}, {1, 1}, {-3, 0}},
             {Anchor::BottomRight, Axis::Horizontal, {5, 2}, {1, 1}, {5, 2}},
         }) {
        EXPECT_EQ((HudPanel{area, anchor, escape}.MoveClear(center, halfSize)), expected)
            << center.x << ' ' << center.y;
    }
}

TEST(OptionPanel, StaysInViewAndClearOfCutOuts) {
    struct Case {
        Vec2 point;
        SafeSpan safe;
        Vec2 expected;
    };
    // In this view of 20 by 10, a half size of (2, 1) holds the panel's centre within 8 and 4 of
    // the middle, so (-9.5, 4.5) becomes (-8, 4).
    for (const auto& [point, safe, expected] : {
             Case{{1, 1}, {}, {1, 1}},
             {{-9.5f, 4.5f}, {}, {-8, 4}},
             {{9.5f, -4.5f}, {}, {8, -4}},
             {{-7, 0}, {0.25f, 1}, {-5, 0}},
             {{7, 0}, {0, 0.75f}, {4, 0}},
         }) {
        EXPECT_EQ(KeepInView(point, {2, 1}, {{-10, -5}, {10, 5}}, safe), expected) << point.x << ' ' << point.y;
    }
}

TEST(OptionPanel, IsPushedInOnlyByTheTestsAgainstTheMiddleOfTheMap) {
    // Zoomed in, the whole view lies on one side of the middle, and nothing else holds the panel in it.
    EXPECT_EQ(KeepInView({3.5f, 0}, {2, 1}, {{3, -2}, {10, 2}}, {}), Vec2(3.5f, 0));
    // The panel reaches from -5.5 to -1.5, past the view's right edge at -3, and still stays put
    // because its centre is left of the map's middle.
    EXPECT_EQ(KeepInView({-3.5f, 0}, {2, 1}, {{-10, -2}, {-3, 2}}, {}), Vec2(-3.5f, 0));
}

TEST(BattleCamera, BeginsCentredOnTheMapAndWithinIt) {
    for (Vec2i size : {Vec2i{1024, 768}, {2800, 900}}) {
        BattleGame game(GameModeType::normal, 6, {.size = size});
        const Rect map = MapController::instance->mapData->viewport();
        const Rect view = Camera::Main()->ViewRect();
        EXPECT_NEAR(view.Center().x, map.Center().x, 1e-4f);
        EXPECT_NEAR(view.Center().y, map.Center().y, 1e-4f);
        // An intersection equal to the view means that the view lies wholly inside the map. The
        // extra 0.01 absorbs rounding.
        EXPECT_EQ(map.Expanded(0.01f).Intersection(view), view);
    }
}

void ExpectButtonsInReachThenClose(EquippedBattle& game) {
    game.Wait(0.3);
    // One pixel of slack lets a button end exactly at the screen's edge. The panels below get the
    // same slack by shrinking the button's area instead.
    const Rect screen = Rect{{}, Vec2(Screen::Size())}.Expanded(1);
    for (const Button* button : game.Get("options").GetAllInChildren<Button>()) {
        SCOPED_TRACE(button->GetNode().Path());
        const Rect area = button->GetRect().ScreenRect();
        EXPECT_TRUE(screen.Contains(area.min) && screen.Contains(area.max));
        for (const char* panel : {"layoutInfo", "layoutAmountEnemy", "layoutButtonPresenter",
                                  "layoutAbilityTopPresenter", "layoutAbilityBottomPresenter"}) {
            EXPECT_FALSE(RectOf(game.Get(panel)).ScreenRect().Overlaps(area.Expanded(-1))) << panel;
        }
    }
    // Closing and waiting lets the next call look up "options" and find only the popup it has
    // opened itself.
    ClickTilePopupManager::instance->CloseAllPopup();
    game.UntilGone("options");
}

void OpenPopupsAlongTheEdges(EquippedBattle& game, TowerObject& turret) {
    const Rect view = Camera::Main()->ViewRect();
    for (Vec2 edge : {Anchor::TopLeft, Anchor::Top, Anchor::TopRight, Anchor::Left, Anchor::Right, Anchor::BottomLeft,
                      Anchor::BottomRight}) {
        // The anchor serves as a share of the view, counted from its min corner. The points are
        // fixed before the popups open, and the upgrade popup is opened there too, wherever its
        // turret stands.
        const Vec2 point = view.min + view.Size() * edge;
        ClickTilePopupManager::instance->OpenPopupTurret(point, {});
        ExpectButtonsInReachThenClose(game);
        ClickTilePopupManager::instance->OpenPopupUpgrade(point, {}, turret);
        ExpectButtonsInReachThenClose(game);
    }
}

TEST(TilePopups, StayOnTheScreenAndOffTheHud) {
    for (Vec2i size : {Vec2i{1920, 1080}, {2400, 1080}, {1024, 768}}) {
        EquippedBattle game(GameModeType::normal, 4, {.size = size});
        TowerObject& turret = game.PlaceTurret(game.ground);
        game.Tap("btnInventory");
        OpenPopupsAlongTheEdges(game, turret);
        // Two zoom taps give the closest view, both button groups collapse, and the last tap
        // closes the bag opened above. The second pass therefore meets a different camera and a
        // different HUD layout. Its helper reads the view once at its start, so the zoom gets half
        // a second to finish first.
        for (const char* button :
             {"btnZoomCam", "btnZoomCam", "btnCollapseGroupBtn", "btnCollapseAbility", "btnInventory"})
            game.Tap(button);
        game.Wait(0.5);
        OpenPopupsAlongTheEdges(game, turret);
    }
}

/// Of the free cells that no panel covers.
Vec2i CellNearestTo(Vec2 corner) {
    const MapController& map = *MapController::instance;
    const Camera& camera = *Camera::Main();
    std::vector<Vec2> spots = map.posEmptyGround;
    // A tap on a spot under a HUD element would hit that element and not the cell, so such spots
    // are dropped along with those out of view. At least one must remain, since std::ranges::min
    // needs a range that is not empty.
    std::erase_if(
        spots, [&](Vec2 spot) { return !camera.ViewRect().Contains(spot) || RaycastUi(camera.WorldToScreen(spot)); });
    const Vec2 target = camera.ViewRect().min + camera.ViewRect().Size() * corner;
    return map.mapData->WorldToArrCoord(std::ranges::min(spots, {}, [=](Vec2 spot) { return Distance(spot, target); }));
}

TEST(TilePopups, BuildUpgradeAndSellInEveryCorner) {
    for (Vec2i size : {Vec2i{1920, 1080}, {1024, 768}}) {
        EquippedBattle game(GameModeType::infinite, 1, {.size = size});
        game.Battle().SetCurrency(10000);
        for (Vec2 corner : {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomLeft, Anchor::BottomRight}) {
            const Vec2i cell = CellNearestTo(corner);
            // Returns the level of the newest turret on the cell after one option is used, or 0
            // for an empty cell. It waits for the popup to go, so that the next tap on the cell
            // opens a new one.
            const auto levelAfter = [&](const char* option) {
                game.TapCell(cell);
                game.Tap(option);
                game.UntilGone("options");
                return game.TurretsOn(cell).empty() ? 0 : game.TurretsOn(cell).back()->level;
            };
            EXPECT_EQ(levelAfter("build_machine_gun_tower"), 1);
            EXPECT_EQ(levelAfter("btnUpgrade"), 2);
            // Selling must come last: it needs the turret from the two steps before, and 0 shows
            // that the cell is empty again.
            EXPECT_EQ(levelAfter("btnSell"), 0);
        }
    }
}

}  // namespace
}  // namespace redoubt
