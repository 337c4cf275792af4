#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/ui/controls/control.h"

namespace redoubt {

class Text;

/// One line of UTF-8 that the player edits. A tap begins the edit; Enter, Escape or a press elsewhere ends it.
/// It makes its own two labels, which scroll sideways to keep the caret in view.
class InputField : public Control {
public:
    enum class Accepts { Anything, Integer, Decimal };

    explicit InputField(TextFormat format = {.align = TextAlign::Left}, Insets padding = {20, 0, 20, 0});

    /// The field that is being edited, or null.
    static InputField* Focused();

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    /// For styling; and the placeholder, which shows while the field is empty, for its text.
    Text& Label();
    Text& Placeholder();

    void BeginEdit();
    void EndEdit();
    bool IsFocused() const { return Focused() == this; }

    void DrawOverChildren(DrawList& list, const Paint& inherited) override;

    /// Of what the player enters, in characters. Zero for no limit.
    int characterLimit = 0;
    Accepts accepts = Accepts::Anything;
    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Update() override;
    void Activate(const PointerEvent& event) override;
    void BuildLabels();
    void ReadShortcuts();
    void ReadKeys();
    void Replace(std::size_t begin, std::size_t end, std::string_view entered);
    void MoveCaret(std::size_t offset);
    void KeepCaretInView();
    Rect CaretRect();

    TextFormat format;
    Insets padding;
    Ref<Text> label, placeholder;
    std::string text;
    /// A byte offset.
    std::size_t caret = 0;
    bool allSelected = false;
    double caretMovedAt = 0;
};

}  // namespace redoubt
