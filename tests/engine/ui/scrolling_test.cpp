/*
 * Scrolls lists by drags, flings, the wheel and the driver, and checks their offsets and the
 * clicks that got through. The offset grows from 0 at the top to the content height less the
 * window, here 2000 - 500 = 1500, while the normalized position runs the other way, from 1 to 0.
 * Movement goes on after the pointer lets go, so tests wait before they read a resting place. The
 * last test shows how a recycler view serves many items with few cells.
 */
#include "engine/ui/controls/recycler_view.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/flex_layout.h"
#include "engine/ui/ui_fixture.h"

namespace redoubt {
namespace {

/// A window 500 high on twenty rows of 100.
class UiScrolling : public UiFixture {
protected:
    UiScrolling() {
        Node& rows = scroll.Content().GetNode();
        rows.Add<FlexLayout>(FlexStyle{.axis = Axis::Vertical});
        for (int i = 0; i < 20; ++i) MakeButton(rows.AddChild("row" + std::to_string(i))).GetRect().SetHeight(100);
        // One step before the tests begin, so that the rows are laid out by the first drag.
        driver.Step();
    }

    ScrollRect& scroll = AddBox(canvas, "list", {400, 500}).Add<ScrollRect>();
};

TEST_F(UiScrolling, ADragOnAButtonScrollsItsListUnlessTheAxisIsOff) {
    driver.Drag({200, 120}, {260, 420});
    driver.Wait(1);
    EXPECT_NEAR(scroll.Offset().y, 300, 1);
    EXPECT_EQ(scroll.Offset().x, 0);
    // (1500 - 300) / 1500, counted from the bottom.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.8, 0.01);
    EXPECT_THAT(clicks, testing::IsEmpty());

    scroll.vertical = false;
    driver.Drag({200, 410}, {200, 490});
    driver.Wheel(-1);
    driver.Wait(1);
    EXPECT_NEAR(scroll.Offset().y, 300, 1);
    // With the axis off the drag is no scroll, so it ends as a click. At offset 300 both its ends,
    // y 410 and 490, lie on row3.
    EXPECT_THAT(clicks, testing::ElementsAre("row3"));
}

TEST_F(UiScrolling, AFlingCoastsAndTheEndsSpringBack) {
    driver.Drag({200, 100}, {200, 300}, 0.1, true);
    driver.Wait(4);
    // The finger moved only 200; the rest is coasting.
    EXPECT_GT(scroll.Offset().y, 600);

    scroll.SetVerticalNormalizedPosition(1);
    driver.Drag({200, 400}, {200, 100});
    // Pulled 300 beyond the top, the list follows only part of the way, and then springs back to
    // exactly 0.
    EXPECT_THAT(scroll.Offset().y, testing::AllOf(testing::Lt(-30), testing::Gt(-200)));
    driver.Wait(1);
    EXPECT_EQ(scroll.Offset().y, 0);

    int changes = 0;
    scroll.Subscribe(scroll.onValueChanged, [&] { ++changes; });
    driver.Wheel(-100);
    driver.Wait(1);
    EXPECT_EQ(scroll.Offset().y, 1500);
    // Resets the count as it checks it, so that the next second shows a list at rest raising no
    // more changes.
    EXPECT_GT(std::exchange(changes, 0), 0);
    driver.Wait(1);
    EXPECT_EQ(changes, 0);
}

TEST_F(UiScrolling, ADragAcrossAnInnerListMovesTheOuterOne) {
    auto& inner = driver.Get("row4").AddChild().Add<ScrollRect>(ScrollDirection::Horizontal);
    inner.Content().SetWidth(2000);
    // Mostly sideways, so the inner list takes it whole; the 10 pixels upwards must not reach the
    // outer one. The second drag is mostly upright and goes to the outer list alone.
    driver.Drag({350, 50}, {150, 60});
    driver.Drag({200, 50}, {210, 150});
    EXPECT_NEAR(inner.Offset().x, 200, 1);
    EXPECT_NEAR(scroll.Offset().y, 100, 1);
}

TEST_F(UiScrolling, TheDriverScrollsToWhatItTaps) {
    // Row17 starts below the window, and by the time row2 is wanted it has left at the top, so the
    // driver has to scroll both ways.
    driver.Tap("row17");
    driver.Tap("row2");
    EXPECT_THAT(clicks, testing::ElementsAre("row17", "row2"));
}

using UiRecycling = UiFixture;

TEST_F(UiRecycling, ShowsAThousandItemsWithAHandfulOfCells) {
    auto& view = AddBox(canvas, "grid", {320, 250}).Add<RecyclerView>();
    int cellsBuilt = 0;
    view.style = {.cellSize = {0, 90}, .cellsPerGroup = 3, .gap = {10, 10}};
    view.buildCell = [&](Node& cell) { cell.Add<Text>(), ++cellsBuilt; };
    view.bindCell = [](Node& cell, int index) { cell.Require<Text>().SetText(std::to_string(index)); };
    view.SetItemCount(1000);
    driver.Step();
    // The width of 0 is filled in from the view: (320 - 20) / 3 = 100. Item 4 is the middle of the
    // second row: x 110, and 250 - 100 - 90 = 60.
    EXPECT_THAT(*view.CellAt(4), CoversPixels(110, 60, 100, 90));
    EXPECT_EQ(view.CellAt(9), nullptr);

    view.ScrollTo(301, 0.2f);
    driver.Wait(0.3);
    // Item 301 shares its row with 300, so the row goes to the top of the view: 250 - 90 = 160.
    // The fifth cell is then item 304.
    EXPECT_THAT(*view.CellAt(300), CoversPixels(0, 160, 100, 90));
    EXPECT_EQ(driver.TextOf("cell#5"), "304");

    view.ScrollTo(999);
    EXPECT_THAT(*view.CellAt(999), CoversPixels(0, 0, 100, 90));
    // Item 999 is alone in its row at the bottom, and two full rows show above it: 1 + 3 + 3. A
    // view of 250 touches at most four rows at once, so 12 cells are enough if they are reused.
    EXPECT_EQ(driver.FindAll("cell").size(), 7u);
    EXPECT_LE(cellsBuilt, 12);

    view.SetItemCount(2);
    // The shorter list no longer reaches the old offset, so the view has to be back at the top.
    EXPECT_THAT(*view.CellAt(1), CoversPixels(110, 160, 100, 90));
    view.SetItemCount(0);
    EXPECT_FALSE(driver.IsShown("cell"));
}

}  // namespace
}  // namespace redoubt
