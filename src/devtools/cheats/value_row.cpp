/*
 * Implements the cheat row for whole and decimal numbers. Typing runs through
 * `SetFormattedValForInputField`, which parses the text, clamps it and writes it back where
 * needed; pressing Set reads the field again through `GetValue` and hands the number to the
 * action. The text of the field, or the state of the switch, is where the row keeps its current
 * value, so the formats written by `TextOf` have to stay readable by the parsers.
 */
#include "devtools/cheats/value_row.h"

#include "devtools/dev_views.h"
#include "engine/core/composite_format.h"
#include "engine/core/text_tools.h"
#include "framework/utils/parsing.h"

namespace redoubt {
namespace {

constexpr float fieldWidth = 320;
constexpr float buttonWidth = 140;

/// A number too large for its type is the largest one.
template <class Number>
std::optional<Number> Parse(const std::string& text) {
    try {
        if constexpr (std::integral<Number>) {
            // Takes out the group separators that `TextOf` puts in: "1,234" is read as 1234.
            return StaticUtils::StringToLong(ReplaceAll(text, ",", ""));
        } else {
            return StaticUtils::StringToDouble(text);
        }
    } catch (const std::out_of_range&) {
        // The caller's clamp then brings this down to the row's limit.
        return std::numeric_limits<Number>::max();
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string TextOf(std::int64_t number) {
    return FormatArg(number).ToString("N0");
}

std::string TextOf(double number) {
    return StaticUtils::DoubleToString(number);
}

View RowButton(Tone tone, const std::string& caption) {
    return SmallButton(tone, Value(caption, TextStyle::Small)).Width(buttonWidth);
}

}  // namespace

template <class Number>
View CheatValueRow<Number>::Build() {
    const View caption = Value(value.itemName, TextStyle::Body).Wrapped(false).AlignText(Align::Start).Grow();
    // Both kinds of input are built and one is hidden, so the references are bound for either kind
    // of row.
    return Row(Gap::Small, caption, Switch().Hidden(!value.isToggle).BIND(toggle),
               TextField().Width(fieldWidth).Hidden(value.isToggle).BIND(inputField),
               RowButton(Tone::slate, "Max").Hidden(value.isToggle).BIND(btnSetMax),
               RowButton(Tone::green, "Set").BIND(btnSet))
        .Padding({28, 10, Gap::Medium, 14})
        .Background("ui/kit/card", value.colorItem)
        .Name(ReplaceAll(value.itemName, " ", "_"))
        .Then([this](Node&) { SetInputField(Clamped(value.defaultVal), false); });
}

template <class Number>
void CheatValueRow<Number>::Start() {
    // With a minimum of 1 and a limit of 0 no number fits, so the buttons and the field are
    // disabled and nothing is subscribed.
    if (value.limit < value.minVal) {
        for (const Ref<Button>& button : {btnSet, btnSetMax}) button->SetInteractable(false);
        return inputField->SetInteractable(false);
    }
    Subscribe(btnSet->onClick, [this] { PressSet(); });
    Subscribe(btnSetMax->onClick, [this] { SetInputField(value.limit, false); });
    Subscribe(inputField->onValueChanged, [this](const std::string& text) { SetFormattedValForInputField(text); });
}

template <class Number>
void CheatValueRow<Number>::SetFormattedValForInputField(const std::string& text) {
    const std::optional<Number> typed = Parse<Number>(text);
    // Text that is no number yet is left alone, so the user can go on typing.
    if (!typed) return;
    if constexpr (std::floating_point<Number>) {
        // Writing a fraction back would undo the point or the zero that has just been typed.
        if (text.ends_with('.') || text.ends_with(',') || Clamped(*typed) == *typed) return;
    }
    // With a limit of 3600, "5000" becomes "3,600", and going through that text again gives the
    // same.
    inputField->SetText(TextOf(Clamped(*typed)));
}

template <class Number>
Number CheatValueRow<Number>::GetValue() const {
    if (value.isToggle) return GetValueBoolean() ? 1 : 0;
    const std::string& text = inputField->GetText();
    try {
        if constexpr (std::integral<Number>) {
            // Points go too, unlike in `Parse`, so "1.234" is read as 1234.
            return StaticUtils::StringToLong(ReplaceAll(ReplaceAll(text, ",", ""), ".", ""));
        } else {
            return StaticUtils::StringToDouble(text);
        }
    } catch (const std::logic_error&) {
        // Not a number, or one too large: the parsers' two refusals.
        return value.minVal;
    }
}

template <class Number>
bool CheatValueRow<Number>::GetValueBoolean() const {
    return toggle->IsOn();
}

template <class Number>
void CheatValueRow<Number>::PressSet() const {
    // An empty `std::function` would throw when called.
    if (OnCompletedSet) OnCompletedSet(GetValue());
}

template <class Number>
void CheatValueRow<Number>::SetInputField(Number valInput, bool isPressSet) {
    inputField->SetText(TextOf(valInput));
    if (isPressSet) PressSet();
}

// The member templates are defined in this source file, so another number type needs its own line
// here to link.
template class CheatValueRow<std::int64_t>;
template class CheatValueRow<double>;

}  // namespace redoubt
