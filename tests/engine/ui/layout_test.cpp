/*
 * Checks where layouts put rectangles on a 1920x1080 reference canvas, and which texts the driver
 * reports as cut off. Positions are compared through CoversPixels, which first lays out the
 * canvases, so a change can be checked at once without a frame in between. Tests that look at text
 * sizes or depend on a changed safe area step the driver instead. Coordinates start at the bottom
 * left with y upwards, which is why the first child of a column has the highest y.
 */
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/flex_layout.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/safe_area.h"
#include "engine/ui/layout/stack_layout.h"
#include "engine/ui/ui_fixture.h"

namespace redoubt {
namespace {

constexpr const char* longText = "Hold the line until the last wave has broken against the walls of the base.";

class UiLayout : public UiFixture {
protected:
    static Node& AddItem(Node& parent, LayoutItem item) {
        Node& node = parent.AddChild();
        // Sets the whole item at once, so fields a caller leaves out get the defaults of
        // LayoutItem.
        RectOf(node).EditItem() = item;
        return node;
    }
};

TEST_F(UiLayout, TheCanvasGrowsBeyondTheReferenceToFitAnyScreen) {
    struct Case {
        Vec2i screen;
        Vec2 canvas;
    };
    // The smaller of the two ratios to 1920x1080 sets the scale, and the other side of the canvas
    // grows. 1200x540 gives min(0.625, 0.5) = 0.5, so 1200 / 0.5 = 2400 by 1080; 960x720 gives 0.5
    // again and 1920 by 1440.
    for (auto [screen, size] :
         {Case{{960, 540}, {1920, 1080}}, {{1200, 540}, {2400, 1080}}, {{960, 720}, {1920, 1440}}}) {
        Screen::Resize(screen);
        EXPECT_THAT(canvas, CoversPixels(0, 0, screen.x, screen.y));
        EXPECT_EQ(RectOf(canvas).Size(), size);
    }
}

TEST_F(UiLayout, AnchorsFollowTheParentAlsoThroughPlainNodesAndAfterAMove) {
    Node& safe = canvas.AddChild("plain").AddChild("safe");
    safe.Add<SafeArea>();
    Node& corner = AddBox(safe, "corner", {100, 50});
    RectOf(corner).Pin(Anchor::TopRight, {-10, -20});
    Node& sheet = safe.AddChild();
    RectOf(sheet).Fill({1, 2, 3, 4});
    // The pinned corner is its own top right one: (1920 - 10, 1080 - 20) less the size of 100x50.
    EXPECT_THAT(corner, CoversPixels(1810, 1010, 100, 50));

    // Moving the node rewrites its offset from the anchor, here to (-20, -80). When the right edge
    // then comes in to 1860, the box follows it: 1860 - 20 - 100 = 1740, with its bottom at 1000 -
    // 50 = 950.
    corner.SetPosition({1900, 1000});
    Screen::SetSafeInsets({.left = 40, .right = 60});
    driver.Step();
    EXPECT_THAT(corner, CoversPixels(1740, 950, 100, 50));
    // The insets run left, top, right, bottom: 40 + 1 on the left, 1860 - 3 on the right, 4 at the
    // bottom and 1080 - 2 at the top.
    EXPECT_THAT(sheet, CoversPixels(41, 4, 1816, 1074));
}

TEST_F(UiLayout, ReparentingKeepsEitherTheScreenRectangleOrTheAnchoring) {
    Node& small = AddBox(canvas, "small", {200, 100}, {300, 400});
    Node& sheet = small.AddChild();
    RectOf(sheet).Fill(Insets::All(10));
    Node& other = AddBox(canvas, "other", {600, 600});

    // False keeps the insets of 10, so the sheet takes the size of its new parent: 600 - 20 = 580.
    sheet.SetParent(other, false);
    EXPECT_THAT(sheet, CoversPixels(10, 10, 580, 580));
    // The default keeps the place on screen instead, even though the sheet is now far bigger than
    // its parent and outside it.
    sheet.SetParent(small);
    EXPECT_THAT(sheet, CoversPixels(10, 10, 580, 580));
}

TEST_F(UiLayout, ARowSharesOutItsWidth) {
    struct Case {
        std::vector<LayoutItem> items;
        Justify justify;
        std::vector<std::pair<float, float>> leftAndWidth;
    };
    const LayoutItem fixed{.width = 100};
    // The row is 1000 wide with gaps of 10. SpaceBetween spreads the spare 700 as two gaps of 350.
    // Growers share what is left by weight and ignore their preferred width: 1000 - 100 - 20 = 880
    // splits into 220 and 660. An item stopped by its maximum or minimum leaves the rest to the
    // other: 990 - 200 = 790, 990 - 700 = 290. Shrinking levels the widest first: of 980, 180
    // stays whole and the others get 400 each. An item that may not shrink keeps its 900, and a
    // fixed 1200 spills 100 over both ends.
    const Case cases[] = {
        {{fixed, fixed}, Justify::End, {{790, 100}, {900, 100}}},
        {{fixed, fixed, fixed}, Justify::SpaceBetween, {{0, 100}, {450, 100}, {900, 100}}},
        {{fixed, {.grow = 1}, {.preferredWidth = 5000, .grow = 3}}, Justify::End, {{0, 100}, {110, 220}, {340, 660}}},
        {{{.maxSize = {200, 200}, .grow = 1}, {.grow = 1}}, Justify::Start, {{0, 200}, {210, 790}}},
        {{{.minSize = {700, 0}, .grow = 1}, {.grow = 1}}, Justify::Start, {{0, 700}, {710, 290}}},
        {{{.preferredWidth = 180}, {.preferredWidth = 600}, {.preferredWidth = 900}},
         Justify::Start,
         {{0, 180}, {190, 400}, {600, 400}}},
        {{{.preferredWidth = 900, .shrink = false}, {.preferredWidth = 900}}, Justify::Start, {{0, 900}, {910, 90}}},
        {{{.width = 1200}}, Justify::Center, {{-100, 1200}}},
    };
    for (const auto& [items, justify, expected] : cases) {
        // A new row for each case, since items added to an old one would share its width.
        Node& row = AddBox(canvas, "row", {1000, 40});
        row.Add<FlexLayout>(FlexStyle{.gap = 10, .justify = justify, .align = Align::Stretch});
        for (const LayoutItem& item : items) AddItem(row, item);
        for (int i = 0; i < row.ChildCount(); ++i) {
            EXPECT_THAT(row.Child(i), CoversPixels(expected[i].first, 0, expected[i].second, 40));
        }
    }
}

TEST_F(UiLayout, AColumnFitsWhatIsActiveAndLeavesItsChildrenAloneWhileDisabled) {
    Node& column = canvas.AddChild();
    RectOf(column).Pin(Anchor::BottomLeft);
    auto& layout = column.Add<FlexLayout>(FlexStyle{.axis = Axis::Vertical, .gap = 10, .padding = Insets::All(5)});
    Node& wide = AddItem(column, {.width = 200, .height = 50});
    Node& hidden = AddItem(column, {.height = 30});
    Node& last = AddItem(column, {.width = 20, .height = 20, .align = Align::End});
    // Sized and pinned by itself rather than given a layout item, the badge takes no part: the
    // column stays at 210x130.
    AddBox(column, "badge", {999, 999});
    // 200 plus 5 on both sides is 210; 50 + 30 + 20, two gaps and the padding make 130. The hidden
    // item has no width of its own and is stretched to 200.
    EXPECT_THAT(column, CoversPixels(0, 0, 210, 130));
    EXPECT_THAT(hidden, CoversPixels(5, 35, 200, 30));

    hidden.SetActive(false);
    // The inactive child gives up its height and one gap: 130 - 30 - 10.
    EXPECT_THAT(column, CoversPixels(0, 0, 210, 90));
    layout.SetEnabled(false);
    wide.Destroy();
    // With the layout off, the last item keeps its place at 210 - 5 - 20 = 185 although the wide
    // one is gone. Switching it on again shrinks the column to 20 + 10.
    EXPECT_THAT(last, CoversPixels(185, 5, 20, 20));
    layout.SetEnabled(true);
    EXPECT_THAT(column, CoversPixels(0, 0, 30, 30));
}

TEST_F(UiLayout, GridsAndStacksPlaceTheirChildren) {
    Node& stack = canvas.AddChild();
    RectOf(stack).Pin(Anchor::BottomLeft);
    RectOf(stack).SetWidth(370);
    stack.Add<StackLayout>(StackStyle{.padding = Insets::All(10)});
    Node& grid = stack.AddChild();
    auto& layout = grid.Add<GridLayout>(GridStyle{.cellSize = {100, 50}, .gap = {10, 20}, .centerLastRow = true});
    for (float height : {10.f, 30.f, 20.f, 40.f}) AddItem(grid, {.preferredHeight = height});
    // The padding leaves 350, room for three cells of 100 with gaps of 10, so four items need two
    // rows: 50 + 20 + 50, plus 20 of padding, is 140.
    EXPECT_THAT(stack, CoversPixels(0, 0, 370, 140));
    // Three cells take 320 of the 350 and are centred with 15 to each side: 10 + 15 + 220 = 245.
    // The lone cell of the last row is centred by itself at 10 + 125.
    EXPECT_THAT(grid.Child(2), CoversPixels(245, 80, 100, 50));
    EXPECT_THAT(grid.Child(3), CoversPixels(135, 10, 100, 50));

    // Replaces the whole style, so the cell size is no longer 100x50. Two columns now share the
    // width, (350 - 10) / 2 = 170, and each row is as high as its tallest item, 30 and 40.
    layout.EditStyle() = {.columns = 2, .gap = {10, 0}};
    EXPECT_THAT(grid.Child(0), CoversPixels(10, 50, 170, 30));
    EXPECT_THAT(grid.Child(2), CoversPixels(10, 10, 170, 40));
}

TEST_F(UiLayout, WrappedTextMakesItsPanelTallerAndAStillScreenShapesNothing) {
    Node& panel = canvas.AddChild();
    RectOf(panel).Pin(Anchor::Center);
    RectOf(panel).EditItem().maxSize.x = 500;
    panel.Add<FlexLayout>(FlexStyle{.gap = 7.3f, .padding = Insets::All(11.1f)});
    auto& caption = panel.AddChild().Add<Text>("New orders:");
    auto& body = panel.AddChild().Add<Text>("Hold.");
    driver.Step();
    const float oneLine = RectOf(panel).Height();
    EXPECT_LT(RectOf(panel).Width(), 400);

    body.SetText(longText);
    driver.Step();
    EXPECT_EQ(RectOf(panel).Width(), 500);
    // The gap and padding are fractions on purpose of the check: the short caption must not wrap
    // when the long text beside it takes up the rest of the 500.
    EXPECT_EQ(caption.Shaped().Lines().size(), 1u);
    EXPECT_GT(RectOf(panel).Height(), 2 * oneLine);
    EXPECT_THAT(driver.OverflowingTexts(), testing::IsEmpty());

    // From here on nothing may be shaped. The same text is set again, and the body is put where no
    // layout would leave it, so a needless layout would show in the count or in the position.
    const auto shapedBefore = TextLayout::LayoutCount();
    body.GetNode().SetLocalPosition({1, 2});
    body.SetText(longText);
    driver.Step(3);
    DrawList list(Screen::Size());
    canvas.Require<Canvas>().Draw(list);
    EXPECT_EQ(TextLayout::LayoutCount(), shapedBefore);
    EXPECT_EQ(body.GetNode().LocalPosition(), (Vec2{1, 2})) << "it was laid out again";
}

TEST_F(UiLayout, TextThatDoesNotFitShrinksIfItMayAndIsReportedIfNot) {
    auto& label = AddBox(canvas, "label", {500, 50}).Add<Text>(longText);
    EXPECT_THAT(driver.OverflowingTexts(), testing::ElementsAre(testing::HasSubstr("canvas/label")));
    // With a smallest size given, the text may shrink until it fits, and the report is empty.
    label.EditFormat().minSize = 10;
    EXPECT_THAT(driver.OverflowingTexts(), testing::IsEmpty());
}

TEST_F(UiLayout, TextThatItsCardOrAMaskCutsIsReportedButAListMayHideItAlongItsWay) {
    // A card with no room for its row: the row, and the label in it, stick out of the card.
    Node& card = AddBox(canvas, "card", {200, 100});
    card.Add<FlexLayout>(FlexStyle{.axis = Axis::Vertical});
    Node& row = card.AddChild("row");
    row.Add<FlexLayout>();
    auto& wide = row.AddChild("wide").Add<Text>("Clear stage twelve", TextFormat{.wrap = false});

    // A label that fits its own box, in a window too small for it.
    Node& window = AddBox(canvas, "window", {100, 60}, {0, 300});
    window.Add<RectMask>();
    AddBox(window, "inside", {300, 60}).Add<Text>("Clear stage twelve");

    // A word too long for its box, broken in two.
    Node& narrow = AddBox(canvas, "narrow", {100, 200}, {600, 0});
    narrow.Add<Text>("Reinforcements");

    // A list that has scrolled its last line half out of view.
    Node& list = AddBox(canvas, "list", {400, 80}, {0, 600});
    auto& scroll = list.Add<ScrollRect>();
    scroll.Content().GetNode().Add<FlexLayout>(FlexStyle{.axis = Axis::Vertical});
    for (const char* line : {"one", "two", "three"}) scroll.Content().GetNode().AddChild(line).Add<Text>(line);
    driver.Step();
    scroll.SetOffset({0, 20});

    EXPECT_THAT(driver.OverflowingTexts(),
                testing::UnorderedElementsAre(testing::HasSubstr("card/row/wide"), testing::HasSubstr("window/inside"),
                                              testing::HasSubstr("canvas/narrow")));
    // Now the card's label can shrink to fit. The one in the window stays reported, because it
    // already fits its own box and it is the mask that cuts it.
    wide.EditFormat().minSize = 8;
    narrow.Destroy();
    driver.Step();
    EXPECT_THAT(driver.OverflowingTexts(), testing::ElementsAre(testing::HasSubstr("window/inside")));
}

}  // namespace
}  // namespace redoubt
