/*
 * Scrolls lists and grids inside a window of 400 by 300 and checks which cells exist, what they
 * show and where the scroll comes to rest. Show builds the canvas and window and steps the driver
 * so that layout has run before a test reads anything. The recycling tests follow item indices as
 * cells are reused, and the auto-scroll tests compare final offsets with the arithmetic of item
 * size and gap.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "framework/scroll/adapters.h"
#include "framework/scroll/auto_scroll_view.h"
#include "framework/scroll/recycle_view.h"
#include "support/driver.h"

namespace redoubt {
namespace {

struct Cell : IItemList<int> {
    View Build() { return {}; }
    void SetData(const int& data) override { shown = data; }
    int shown = -1;
};

struct AnyCell : RecycleScrollViewItem {
    // The number goes into the node's name, so that a test can find a cell with driver.Get.
    void SetData(const std::any& data) override { GetNode().name = "item" + std::to_string(std::any_cast<int>(data)); }
};

struct Scrolling : testing::Test {
    /// In a window of 400 by 300.
    Node& Show(const View& view) {
        Node& canvas = Scenes::Active().AddChild();
        canvas.Add<Canvas>();
        Node& node = view.Size(400, 300).Pin(Anchor::Center).AddTo(canvas);
        driver.Step(2);
        return node;
    }

    template <class T>
    static std::vector<T> Numbers(int count) {
        std::vector<T> numbers(count);
        // The counter is an int, so a vector of std::any is filled with ints, the type that
        // AnyCell casts to.
        std::iota(numbers.begin(), numbers.end(), 0);
        return numbers;
    }

    Driver driver;
};

TEST_F(Scrolling, TenThousandRowsKeepOnlyTheCellsInView) {
    using List = BasicListAdapter<Cell, int>;
    Node& node = Show(Recycling<List>({.cellSize = {0, 100}}));
    List& list = node.Require<List>();
    list.SetItems(Numbers<int>(10'000));
    list.ScrollTo(7'000);
    driver.Step(2);
    // Rows are 100 high, so the window shows three, or four when cut at the edges. Row 7,001 is in
    // view, while row 0 has no cell.
    EXPECT_EQ(list.ItemAt(7'001)->shown, 7'001);
    EXPECT_EQ(list.ItemAt(0), nullptr);
    EXPECT_LE(node.GetAllInChildren<Cell>().size(), 6u);

    // ItemCount stays at 10,000 until NotifyListChanged, so the scroll to 8,000 in between visits
    // rows whose data has already gone.
    list.RemoveItemsFrom(10, 9'990);
    EXPECT_EQ(list.ItemCount(), 10'000);
    list.ScrollTo(8'000);
    driver.Step(2);
    list.NotifyListChanged();
    EXPECT_EQ(list.ItemCount(), 10);
    // Five items from index 5 would reach the end of the ten, so six is one too many.
    EXPECT_THROW(list.RemoveItemsFrom(5, 6), std::out_of_range);
}

TEST_F(Scrolling, ARecycleGridMovesWholeLinesAndSurvivesJumpsAndNewData) {
    Node& node = Show(View().With<ScrollRect>());
    auto& grid = node.Add<RecycleGridView>(View().With<AnyCell>(), Vec2{100, 190}, Vec2{10, 10}, 3);
    ScrollRect& scroll = node.Require<ScrollRect>();
    const auto scrollTo = [&](float y) {
        scroll.SetOffset({0, y});
        driver.Step(2);
        return std::pair(grid.FirstActiveIndex(), grid.LastActiveIndex());
    };

    grid.SetData(Numbers<std::any>(7));
    // At offset 0 the window reaches 300, over the lines at 0 and 200: items 0 to 5. At 290 the
    // first line, which ended at 190, is out of view, and the lines at 200 and 400 hold items 3 to
    // 6.
    EXPECT_EQ(scrollTo(0), std::pair(0, 5));
    EXPECT_EQ(scrollTo(290), std::pair(3, 6));
    // Item 6 opens the third line: y is -2 * 200, and x is one column step of 110 left of the
    // middle.
    EXPECT_EQ(RectOf(driver.Get("item6")).AnchoredPosition(), (Vec2{-110, -400}));
    EXPECT_EQ(scrollTo(0), std::pair(0, 5));

    grid.SetData(Numbers<std::any>(300));
    EXPECT_EQ(node.GetAllInChildren<AnyCell>().size(), 6u);
    for (float y = 2000; y < 2012; ++y) scrollTo(y);
    EXPECT_EQ(scrollTo(2012), std::pair(30, 35));

    grid.SetData({});
    // With no data the range is empty, written as a last index below the first.
    EXPECT_EQ(scrollTo(5), std::pair(0, -1));
}

TEST_F(Scrolling, AutoScrollAimsAGapPastAnItemAndBoundsOnlyTheEndAcross) {
    // 400 wide on 1090 of content: items of 100, gaps of 10. The window's own spring would pull back an aim past the
    // content's start, so it is off to show where the scroll aims.
    Node& across =
        Show(ScrollAcross(Row(10, Repeat(10, [](int) { return View().Size(100); }))).With<AutoScrollViewHor>());
    across.Require<ScrollRect>().SetEnabled(false);
    struct Case {
        int index;
        bool centre;
        float offset;
    };
    // The order matters, since index 0 leaves the offset of the case before it. Otherwise the aim
    // is the item's start plus 10, at most 1090 - 400 = 690: item 2 gives 220 + 10 = 230, and item
    // 8 gives 890, cut to 690. Centring then takes off 300, after the bound: item 9 gives 690 -
    // 300 = 390, and item 1 gives 120 - 300 = -180.
    for (const auto [index, centre, offset] : {Case{2, false, 230},
                                               {0, false, 230},
                                               {8, false, 690},
                                               {9, true, 390},
                                               {1, true, -180},
                                               {6, false, 670},
                                               {0, true, 670}}) {
        across.Require<AutoScrollViewHor>().Scroll(index, 0.1f, 0, centre).Forget();
        driver.Wait(0.3);
        EXPECT_NEAR(across.Require<ScrollRect>().Offset().x, offset, 0.01) << index;
    }
}

TEST_F(Scrolling, AutoScrollDownAimsAGapBeforeAnyItemWithNoBound) {
    std::vector<Ref<Node>> rows;
    Node& down = Show(ScrollDown(Column(10, Repeat(10, [&](int) { return View().Size(100).BIND(rows); }))));
    down.Require<ScrollRect>().SetEnabled(false);
    auto& scroller = down.Add<AutoScrollViewVer>();
    scroller.SetDataList(rows);
    struct Case {
        int index;
        float offset;
    };
    // The aim is the row's start less 10: row 3 gives 330 - 10 = 320. Row 8 gives 870, although
    // the content ends at an offset of 790. The last row goes to that end instead.
    for (const auto [index, offset] : {Case{3, 320}, {0, -10}, {8, 870}, {9, 1090 - 300}}) {
        scroller.Scroll(*rows[index], 0, 0.2f);
        driver.Wait(0.4);
        EXPECT_NEAR(down.Require<ScrollRect>().Offset().y, offset, 0.01) << index;
    }
    // A node that is not in the data list is reported as one error and does not throw here.
    EXPECT_EQ(driver.CollectErrors([&] { scroller.Scroll(down, 0, 0), driver.Step(2); }).size(), 1u);
}

}  // namespace
}  // namespace redoubt
