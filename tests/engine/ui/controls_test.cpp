/*
 * Works the ready-made controls through a simulated pointer and keyboard, and checks what they
 * show and which signals they raise. Each test adds one control to the same 400x100 node, which
 * stands at x 100 on the bottom edge of the canvas. Record collects a signal's values in the order
 * they come, so one comparison at the end proves both the changes that were told and the ones that
 * were not.
 */
#include "engine/platform/clipboard.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_tweens.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

class UiControls : public UiFixture {
protected:
    template <class T>
    std::shared_ptr<std::vector<T>> Record(Signal<T>& signal) {
        auto values = std::make_shared<std::vector<T>>();
        // The handler holds its own share of the list, so the list outlives whichever of test and
        // subscription ends first.
        canvas.Subscribe(signal, [values](const T& value) { values->push_back(value); });
        return values;
    }

    Node& node = AddBox(canvas, "control", {400, 100}, {100, 0});
};

TEST_F(UiControls, AToggleTellsOnlyOfChanges) {
    auto& toggle = node.Add<Toggle>();
    toggle.SetMarks(AddBox(node, "tick", {10, 10}));
    const auto values = Record(toggle.onValueChanged);
    driver.Tap("control");
    toggle.SetIsOn(true);
    EXPECT_TRUE(driver.IsShown("tick"));
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(driver.IsShown("tick"));
    // The tap switches it on and is the one entry: setting the same value again is no change, and
    // the last call hides the tick silently.
    EXPECT_THAT(*values, ElementsAre(true));
}

TEST_F(UiControls, ASliderRoundsClampsAndFollowsThePointer) {
    auto& slider = node.Add<Slider>();
    Node& fill = node.AddChild();
    slider.SetFill(RectOf(fill));
    slider.SetWholeNumbers(true);
    const auto values = Record(slider.onValueChanged);
    slider.SetRange(1, 5);
    driver.TapAt({310, 50});
    // The pointer is at (310 - 100) / 400 = 0.525 of the width, so 1 + 0.525 * 4 = 3.1 rounds to
    // 3. That is halfway from 1 to 5, hence a fill of 200 pixels.
    EXPECT_THAT(fill, CoversPixels(100, 0, 200, 100));
    driver.Drag({310, 50}, {900, 300});
    slider.SetValue(99);
    slider.SetValue(std::nanf(""));
    slider.SetInteractable(false);
    driver.Drag({310, 50}, {400, 50});
    // The 1 comes from the new range, 3 from the tap, 4 and 5 from the drag past the right end. 99
    // clamps to the 5 already held and tells nothing, NaN falls back to the minimum, and the last
    // drag meets a disabled slider.
    EXPECT_THAT(*values, ElementsAre(1, 3, 4, 5, 1));
}

TEST_F(UiControls, AnInputFieldEditsWholeCharacters) {
    auto& field = node.Add<InputField>();
    field.Placeholder().SetText("Your name");
    field.characterLimit = 6;
    const auto changes = Record(field.onValueChanged), ends = Record(field.onEndEdit);
    driver.Type("unheard");
    driver.TapText("Your name");
    driver.Type("é한b");
    EXPECT_FALSE(driver.ShowsText("Your name"));
    driver.PressKey("Left");
    driver.PressKey("Backspace");
    Clipboard::SetText("<\nb>ขxyz");
    driver.PressKey("LeftControl+v");
    // Backspace takes the whole middle character. The paste loses its line break, and since "éb"
    // already uses two of the six characters, only "<b>ข" still fits. The tag stays visible as
    // plain text.
    EXPECT_EQ(driver.TextOf("control"), "é<b>ขb");
    driver.TapAt({900, 900});
    driver.Type("unheard");
    EXPECT_THAT(*changes, ElementsAre("é한b", "éb", "é<b>ขb"));

    field.accepts = InputField::Accepts::Decimal;
    driver.Tap("control");
    driver.PressKey("LeftControl+a");
    driver.Type("-1x.5.-2");
    driver.PressKey("Enter");
    // Decimal drops the x, the second point and the minus that is not in front, which leaves
    // -1.52. Leaving the field by a tap elsewhere ended the first edit, Enter the second.
    EXPECT_THAT(*ends, ElementsAre("é<b>ขb", "-1.52"));
}

TEST_F(UiControls, ADropdownOpensOnScreenAndClosesWithOrWithoutAChoice) {
    auto& dropdown = node.Add<Dropdown>();
    dropdown.SetCaption(node.AddChild().Add<Text>());
    dropdown.SetOptions({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
    const auto values = Record(dropdown.onValueChanged);
    driver.Tap("control");
    // The control touches the bottom of the screen, so the panel opens upwards from its top edge
    // at y 100.
    EXPECT_THAT(driver.Get("panel"), CoversPixels(100, 100, 400, 600));
    driver.TapText("i");
    EXPECT_EQ(driver.TextOf("control"), "i");

    driver.Tap("control");
    driver.TapAt({1500, 900});
    EXPECT_FALSE(dropdown.IsOpen());
    // 8 is the index of "i", counted from 0; closing by a tap outside adds nothing.
    EXPECT_THAT(*values, ElementsAre(8));

    driver.Tap("control");
    // Destroyed while open, the dropdown has to take its options with it.
    node.Destroy();
    driver.Step();
    EXPECT_FALSE(driver.IsShown("option"));
}

TEST_F(UiControls, TweensMoveAndFade) {
    TweenAnchoredPosition(RectOf(node), {300, 50}, 0.5f);
    TweenAlpha(node.Add<CanvasGroup>(), 0, 0.5f);
    driver.UntilGone("control", 0.6);
    // The rectangle can still be measured after the alpha has reached 0 and the driver counts the
    // node as gone.
    EXPECT_THAT(node, CoversPixels(300, 50, 400, 100));
}

}  // namespace
}  // namespace redoubt
