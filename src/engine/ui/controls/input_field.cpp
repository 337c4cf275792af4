/*
 * Edits one line of UTF-8 text, with at most one field focused at a time through the shared
 * `focused`. While focused, each update reads shortcuts, typed text and keys in that order,
 * scrolls the caret into view and then checks whether the edit ends. What the player enters or
 * deletes goes through `Replace`, which filters it and signals a change; setting the text or
 * moving the caret also drops the selection and restarts the blink. Offsets are in bytes and
 * should stand at the start of a character.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/input.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"

namespace redoubt {
namespace {

constexpr float CaretWidth = 3;
// In seconds. The caret shows for the first half, counted from its last move, so it stays visible
// while it is moving.
constexpr double BlinkPeriod = 1;
constexpr float PlaceholderAlpha = 0.45f;
constexpr Color SelectionColor = Color::Hex(0x5aa9ff, 0.4f);

Global<Ref<InputField>> focused;

// UTF-8 bytes after a character's first have the form 10xxxxxx.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    if (offset < text.size()) ++offset;
    while (offset < text.size() && !StartsCharacter(text[offset])) ++offset;
    return offset;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
    if (offset > 0) --offset;
    while (offset > 0 && !StartsCharacter(text[offset])) --offset;
    return offset;
}

/// Whether it is a number of that kind, or the beginning of one.
bool IsAccepted(InputField::Accepts accepts, std::string_view text) {
    if (accepts == InputField::Accepts::Anything) return true;
    // An empty text or a lone minus passes too, since a number is typed one character at a time
    // and checked after each.
    if (text.starts_with('-')) text.remove_prefix(1);
    const int mostPoints = accepts == InputField::Accepts::Decimal ? 1 : 0;
    return text.find_first_not_of("0123456789.") == text.npos && std::ranges::count(text, '.') <= mostPoints;
}

}  // namespace

InputField::InputField(TextFormat format, Insets padding) : format(format), padding(padding) {
    this->format.richText = this->format.wrap = false;
    this->format.minSize = 0;
}

InputField* InputField::Focused() {
    return focused->Get();
}

void InputField::SetText(std::string value) {
    if (value == text) return;
    SetTextWithoutNotify(value);
    onValueChanged.Emit(value);
}

void InputField::SetTextWithoutNotify(std::string value) {
    text = std::move(value);
    Label().SetText(text);
    placeholder->SetEnabled(text.empty());
    MoveCaret(text.size());
}

Text& InputField::Label() {
    BuildLabels();
    return *label;
}

Text& InputField::Placeholder() {
    BuildLabels();
    return *placeholder;
}

void InputField::BuildLabels() {
    if (label) return;
    Node& window = GetNode().AddChild("textArea");
    window.Add<RectMask>().margin = CaretWidth;
    RectOf(window).Fill(padding);
    placeholder = window.AddChild("placeholder").Add<Text>("", format);
    placeholder->color.a = PlaceholderAlpha;

    label = window.AddChild("text").Add<Text>("", format);
    const Vec2 anchor = format.align == TextAlign::Left    ? Anchor::Left
                        : format.align == TextAlign::Right ? Anchor::Right
                                                           : Anchor::Center;
    label->GetRect().Pin(anchor);
}

void InputField::Awake() {
    BuildLabels();
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void InputField::BeginEdit() {
    if (IsFocused()) return;
    // The other field still has the focus here, so its `EndEdit` runs in full and signals first.
    if (InputField* other = Focused()) other->EndEdit();
    *focused = this;
    MoveCaret(text.size());
}

void InputField::EndEdit() {
    if (!IsFocused()) return;
    *focused = nullptr;
    Label().GetRect().SetAnchoredPosition({});
    // The focus is already gone, so a handler that calls `EndEdit` again does nothing.
    onEndEdit.Emit(std::string(text));
}

void InputField::Activate(const PointerEvent& event) {
    BeginEdit();
    const RectTransform& rect = label->GetRect();
    MoveCaret(label->Shaped().OffsetAt(rect.ScreenToLocal(event.position) - rect.LocalRect().min));
}

void InputField::Update() {
    if (!IsFocused()) return;
    if (Input::Held(Key::LeftControl) || Input::Held(Key::RightControl)) ReadShortcuts();
    if (!Input::TypedText().empty()) Replace(caret, caret, Input::TypedText());
    ReadKeys();
    KeepCaretInView();

    // A press on the field itself makes it pressed and so does not end the edit.
    const bool pressedElsewhere = Input::Down(MouseButton::Left) && !IsPressed();
    if (pressedElsewhere || Input::Down(Key::Enter) || Input::Down(Key::Escape) || !IsInteractable()) EndEdit();
}

void InputField::ReadShortcuts() {
    // Set without `MoveCaret`, which would clear it again.
    if (Input::Down(Key::A)) allSelected = true;
    if (Input::Down(Key::C)) Clipboard::SetText(text);
    if (Input::Repeated(Key::V)) Replace(caret, caret, Clipboard::Text());
}

void InputField::ReadKeys() {
    // At the start of the text the range is empty and nothing is removed; with all selected,
    // `Replace` ignores the range and removes everything.
    if (Input::Repeated(Key::Backspace)) Replace(PreviousCharacter(text, caret), caret, {});
    if (Input::Repeated(Key::Delete)) Replace(caret, NextCharacter(text, caret), {});
    if (Input::Repeated(Key::Left)) MoveCaret(PreviousCharacter(text, caret));
    if (Input::Repeated(Key::Right)) MoveCaret(NextCharacter(text, caret));
    if (Input::Down(Key::Home)) MoveCaret(0);
    if (Input::Down(Key::End)) MoveCaret(text.size());
}

// With all selected, the range gives way to the whole text. With a limit of 5, entering xyz in the
// middle of abcd keeps only x: the text becomes abxcd and the caret stands at 3.
void InputField::Replace(std::size_t begin, std::size_t end, std::string_view entered) {
    std::string before = allSelected ? "" : text.substr(0, begin);
    const std::string after = allSelected ? "" : text.substr(end);
    auto length = std::ranges::count_if(before + after, StartsCharacter);
    while (!entered.empty() && (characterLimit <= 0 || length < characterLimit)) {
        const std::string character(entered.substr(0, NextCharacter(entered, 0)));
        entered.remove_prefix(character.size());
        const bool isControl = static_cast<unsigned char>(character[0]) < ' ';
        // Skips only this character, so 1a2 entered in an integer field gives 12.
        if (isControl || !IsAccepted(accepts, before + character + after)) continue;
        before += character;
        ++length;
    }

    const std::string edited = before + after;
    const bool changed = edited != text;
    SetTextWithoutNotify(edited);
    // Setting the text put the caret at its end, so it is placed after that.
    MoveCaret(before.size());
    if (changed) onValueChanged.Emit(edited);
}

void InputField::MoveCaret(std::size_t offset) {
    caret = std::min(offset, text.size());
    allSelected = false;
    caretMovedAt = Time::SinceStartup();
}

Rect InputField::CaretRect() {
    const RectTransform& rect = label->GetRect();
    const float x = label->Shaped().CaretRect(caret).min.x + rect.LocalRect().min.x;
    // Adds the positions of the label and its window to reach the field's own space, which holds
    // while neither is turned or scaled.
    const Vec2 middle = rect.GetNode().LocalPosition() + rect.GetNode().Parent()->LocalPosition() + Vec2{x, 0};
    return Rect::Around(middle, {CaretWidth, label->Format().size * 1.1f});
}

void InputField::KeepCaretInView() {
    RectTransform& rect = label->GetRect();
    // The text may have changed in this same update, and the width below must be that of the new
    // text.
    rect.ForceLayout();
    const Rect window = padding.Shrink(GetRect().LocalRect());
    if (rect.Width() <= window.Width()) rect.SetAnchoredPosition({});
    const float x = CaretRect().Center().x;
    // Zero while the caret is inside. In a window from 0 to 300, a caret at 340 gives -40 and the
    // text moves left.
    const float shift = std::max(window.min.x, std::min(x, window.max.x)) - x;
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2{shift, 0});
}

void InputField::DrawOverChildren(DrawList& list, const Paint& inherited) {
    if (!IsFocused()) return;
    if (allSelected) {
        const Rect whole = GetNode().WorldTransform().Inverse().Bounds(label->GetRect().WorldRect());
        list.Fill(whole.Intersection(padding.Shrink(GetRect().LocalRect())), SelectionColor * inherited.tint);
    } else if (std::fmod(Time::SinceStartup() - caretMovedAt, BlinkPeriod) < BlinkPeriod / 2) {
        list.Fill(CaretRect(), label->color * inherited.tint);
    }
}

}  // namespace redoubt
