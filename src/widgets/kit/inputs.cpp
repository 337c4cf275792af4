/*
 * Builds the controls that take or show a value: first the layout, then, once its nodes exist, the
 * control that drives them. The control finds its parts by the names "on", "off", "fill" and
 * "handle", or by type, so a renamed part is no longer found. Toggles and the picker get the press
 * feedback of buttons; sliders and text fields do without it.
 */
#include "widgets/kit/inputs.h"

#include "widgets/kit/buttons.h"
#include "widgets/kit/surfaces.h"

namespace redoubt {
namespace {

constexpr float shortestField = 240;

/// Makes the descendants named "on" and "off" the marks of a toggle.
View AsToggle(const View& view) {
    // The toggle is added inside, before the feedback that needs a `Control`. A checkbox has no
    // "off" part: its empty box is what remains when the tick is hidden.
    return WithFeedback(view.Then([](Node& node) { node.Add<Toggle>().SetMarks(node.Find("on"), node.Find("off")); }));
}

View Knob(float size) {
    return Icon("ui/kit/knob", size);
}

View TickBox() {
    return Well(Icon("check", 56).Name("on")).Padding(0).Size(68);
}

View Track(Color color) {
    // The slider drives the fill itself, so the margins belong to a view around it and hold at any
    // value.
    const View fill = View().Background("ui/kit/fill", color).Name("fill");
    return Stack(View().Add(fill).Fill({5, 5, 5, 7})).Background("ui/kit/track").Untouchable();
}

Slider& AddSlider(Node& node) {
    Slider& slider = node.Add<Slider>();
    // The fill is dereferenced unchecked, so the view must contain a `Track`.
    slider.SetFill(RectOf(*node.Find("fill")));
    return slider;
}

}  // namespace

View Switch() {
    // Each side is a complete picture of one state with its own knob, so switching swaps the
    // pictures and moves nothing.
    const auto side = [](const char* sprite, Vec2 knobAt) {
        return View().Background(sprite).Add(Knob(68).Pin(knobAt)).Fill(Insets::Sides(0, 12));
    };
    return AsToggle(
        View()
            .Add(side("ui/kit/pill", Anchor::Left).Name("off"), side("ui/kit/switch_on", Anchor::Right).Name("on"))
            .Size(132, Theme::touchSize));
}

View Checkbox() {
    // The box is 68 wide, but the whole touch-sized square around it takes the tap.
    return AsToggle(Stack(TickBox()).Size(Theme::touchSize));
}

View Checkbox(const Caption& caption) {
    return AsToggle(Row(Gap::Medium, TickBox(), caption.In(TextStyle::Body)).MinSize(0, Theme::touchSize));
}

View SliderBar(Color color) {
    constexpr float knobSize = 64;
    // Inset by half a knob, 32 on each side, so that the knob stays inside the slider at both
    // ends.
    const View rail = View().Add(Knob(knobSize).Name("handle")).Fill(Insets::Sides(knobSize / 2, 0));
    return Stack(Track(color).Height(36), rail)
        .Padding(Gap::Small, 0)
        .Height(Theme::touchSize)
        .MinSize(shortestField, 0)
        .Then([](Node& node) { AddSlider(node).SetHandle(RectOf(*node.Find("handle"))); });
}

View ProgressBar(Color color, float height) {
    return Stack(Track(color)).Height(height).MinSize(2 * height, 0).Then([](Node& node) {
        Slider& bar = AddSlider(node);
        // A slider that only displays: it can't be dragged, and touches go to what lies behind. It
        // has no `PressFeedback`, which would grey it for not being interactable.
        bar.SetInteractable(false);
        bar.raycastTarget = false;
    });
}

View TextField(std::string placeholderKey) {
    return View()
        .Background("ui/kit/well")
        .Height(Theme::touchSize)
        .MinSize(shortestField, 0)
        .Then([placeholderKey = std::move(placeholderKey)](Node& node) {
            InputField& field =
                node.Add<InputField>(TextFormat{.size = 36, .align = TextAlign::Left}, Insets::Sides(24, 0));
            field.Placeholder().color = Theme::mutedText.WithAlpha(0.7f);
            field.Placeholder().GetNode().Add<LocalizedText>().SetKey(placeholderKey);
        });
}

View Picker() {
    // The text grows to fill the row, which pushes the chevron to the far end.
    const View face = Row(Gap::Small, Value({}, TextStyle::Body).Wrapped(false).AlignText(Align::Start).Grow(),
                          Glyph("chevron_down", 40))
                          .Padding({24, 2, Gap::Medium, 14})
                          .Background(TonedSprite("button", Tone::slate))
                          .MinSize(shortestField, Theme::touchSize);
    return WithFeedback(face.Then([](Node& node) {
        Dropdown& dropdown = node.Add<Dropdown>();
        dropdown.look = {.panel = Sprite("ui/kit/panel"), .panelColor = Color::White(), .padding = Gap::Medium};
        // Takes the first `Text` found among the children, so a text placed before the value in
        // the row would become the caption instead.
        dropdown.SetCaption(*node.GetInChildren<Text>());
    }));
}

}  // namespace redoubt
