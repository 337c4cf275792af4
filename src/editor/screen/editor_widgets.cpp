/*
 * Supplies the small controls from which the editor's screens and popups are put together, and the
 * helpers that read numbers and run commands. The buttons share one face, and the fields and
 * pickers are set up in Then, when their nodes exist. IntegerIn throws on bad text and Attempt
 * turns the exception into a toast, so a popup can read its fields without handling errors itself.
 */
#include "editor/screen/editor_widgets.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/utils/parsing.h"

namespace redoubt {
namespace {

constexpr float glyphSize = 38;

class ColorCycle : public Component {
public:
    explicit ColorCycle(float seed) : seed(seed) {}

private:
    void Update() override {
        const double time = Time::SinceStartup() + seed;
        // Negative waves are cut to 0, so each channel is dark for about half of its period. At
        // time 0 the colour is pure blue (0, 0, 1); at 0.1 it is about (0.84, 1, 0).
        const auto channel = [](double wave) { return Clamp01(static_cast<float>(wave)); };
        GetNode().Require<Image>().color = {channel(std::sin(10 * time)), channel(std::sin(15 * time)),
                                            channel(std::cos(20 * time))};
    }

    float seed;
};

// With an empty glyph the caption stands alone, so no blank icon takes up room beside it.
Views GlyphAndCaption(const std::string& glyph, const View& caption) {
    return glyph.empty() ? Views{caption} : Views{Glyph(glyph, glyphSize), caption};
}

View Face(Tone tone, const Views& content) {
    return Row(Gap::Tiny, content)
        .Centered()
        .Padding({16, 2, 18, 14})
        .Background(TonedSprite("button", tone))
        .Height(editorControlHeight + Gap::Tiny);
}

}  // namespace

View EditorText(std::string text) {
    return PlayerText(std::move(text), TextStyle::Small).AlignText(Align::Start);
}

View EditorHint(std::string text) {
    return PlayerText(std::move(text), TextStyle::Note).TextSize(Theme::smallestText);
}

View EditorButton(Tone tone, const std::string& glyph, const View& caption) {
    return Pressable(Face(tone, GlyphAndCaption(glyph, caption)));
}

View EditorButton(Tone tone, const std::string& glyph, std::string caption) {
    return EditorButton(tone, glyph, Value(std::move(caption), TextStyle::Small));
}

View ChosenFace() {
    return View().Background(TonedSprite("button", Tone::amber)).Fill().Hidden();
}

View ChoosableButton(const View& chosenFace, const std::string& glyph, std::string caption) {
    // The chosen face comes first and so lies behind the glyph and the caption. Unlike
    // EditorButton, this adds no Pressable; ToolToggle, for one, wraps the result itself.
    return Face(Tone::slate, Flatten(chosenFace, GlyphAndCaption(glyph, Value(std::move(caption), TextStyle::Small))));
}

View SettingRow(const View& caption, const View& control) {
    return Row(Gap::Small, caption.Grow(), control);
}

View SettingRow(std::string caption, const View& control) {
    return SettingRow(EditorText(std::move(caption)), control);
}

View EditorCheckbox() {
    return Checkbox().Size(editorControlHeight);
}

View NumberField(std::string text, int characterLimit) {
    // The lambda copies text and characterLimit, because Then may run it after this function has
    // returned.
    return TextField().MinSize(0, 0).Size(120, editorControlHeight).Then([=](Node& node) {
        InputField& field = node.Require<InputField>();
        field.accepts = InputField::Accepts::Integer;
        field.characterLimit = characterLimit;
        field.SetText(text);
    });
}

View ThemePicker(MapTileTheme theme) {
    return Picker().Then([theme](Node& node) {
        std::vector<std::string> names;
        // The dropdown's value is an index into these names, while SetValue gets the theme's
        // number. The two agree only while the enum's values count up from 0 in the order of
        // enumValues.
        for (MapTileTheme each : enumValues<MapTileTheme>) names.push_back(EnumName(each));
        Dropdown& dropdown = node.Require<Dropdown>();
        dropdown.look.rowHeight = editorControlHeight;
        dropdown.look.maxHeight = 640;
        dropdown.SetOptions(std::move(names));
        dropdown.SetValue(EnumNumber(theme));
    });
}

View CyclingFrame(float seed) {
    // The cycle passes through black, so a white line runs along its inside.
    const View line = View().Background("editor/frame_line");
    return View().Background("editor/frame").With<ColorCycle>(seed).Add(line).Fill().Untouchable();
}

View InvalidNotice(std::string title, const View& reason) {
    return Column(Gap::Small, Glyph("warning", 96).Tint(Theme::bad),
                  Value(std::move(title), TextStyle::Heading).Tint(Theme::bad), reason)
        .Pack(Justify::Center);
}

int IntegerIn(const InputField& field) {
    const std::optional<int> value = TryIntegerIn(field);
    if (!value) Fail("\"{}\" is not a whole number", field.GetText());
    return *value;
}

std::optional<int> TryIntegerIn(const InputField& field) {
    try {
        return StaticUtils::StringToInt(field.GetText());
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

// Only exceptions derived from std::exception are caught; anything else passes through to the
// caller. What the command did before it threw is not undone.
bool Attempt(const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        ToastManager::DisplayNoLocalizedToast(error.what());
        return false;
    }
}

}  // namespace redoubt
