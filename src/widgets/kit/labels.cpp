/*
 * Turns a style, a text key or a sprite key into a View, whose steps run later on the node that it
 * builds. Texts go through Value, which takes size, colour and wrapping from LookOf; Label and
 * PlayerText chain one more step that works on the Text it added. Pictures share ImageOf, which
 * Glyph reaches through Icon and then Picture.
 */
#include "widgets/kit/labels.h"

namespace redoubt {
namespace {

struct TextLook {
    float size;
    Color color;
    bool wrap = false;
};

TextLook LookOf(TextStyle style) {
    switch (style) {
        case TextStyle::Display: return {84, Theme::text};
        case TextStyle::Title: return {52, Theme::text};
        case TextStyle::Heading:
        case TextStyle::Button: return {40, Theme::text};
        case TextStyle::Number: return {38, Theme::gold};
        case TextStyle::Body: return {34, Theme::softText, true};
        case TextStyle::Small: return {28, Theme::text};
        case TextStyle::Note: break;
    }
    // Note breaks out of the switch to land here, and so would a value outside the enumeration.
    return {27, Theme::mutedText, true};
}

View ImageOf(std::string spriteKey, ImageMode mode) {
    return View([spriteKey = std::move(spriteKey), mode](Node& node) {
        // An empty key gives an empty sprite, for code to fill. The image ignores the pointer, so
        // a picture on a button does not take its taps.
        node.Add<Image>(spriteKey.empty() ? Sprite() : Sprite(spriteKey), mode).raycastTarget = false;
    });
}

}  // namespace

View Value(std::string text, TextStyle style) {
    return View([text = std::move(text), look = LookOf(style)](Node& node) {
        Text& label =
            node.Add<Text>(text, TextFormat{.size = look.size, .minSize = Theme::smallestText, .wrap = look.wrap});
        label.color = look.color;
        // Paragraphs read better with a thin outline.
        if (look.wrap) label.outlineWidth /= 2;
    });
}

View Label(std::string key, TextStyle style, TextParams parameters) {
    return Value({}, style).Then([key = std::move(key), parameters = std::move(parameters)](Node& node) {
        node.Add<LocalizedText>().SetKeyAndParameters(key, parameters);
    });
}

View PlayerText(std::string text, TextStyle style) {
    return Value(std::move(text), style).Then([](Node& node) { node.Require<Text>().EditFormat().richText = false; });
}

View Caption::In(TextStyle style) const {
    const auto* key = std::get_if<std::string>(&content);
    // The style counts only for a key; a ready view keeps its own look.
    return key ? Label(*key, style) : std::get<View>(content);
}

View Icon(const std::string& name, float size) {
    // An empty name counts as a key, or it would turn into the bare folder "ui/icon/". So "coin"
    // becomes "ui/icon/coin", and what Glyph passes stays as it is.
    const bool isKey = name.empty() || name.find('/') != name.npos;
    return Picture(isKey ? name : "ui/icon/" + name).Size(size);
}

View Glyph(const std::string& name, float size) {
    return Icon("ui/glyph/" + name, size);
}

View Picture(std::string spriteKey) {
    return ImageOf(std::move(spriteKey), ImageMode::KeepAspect);
}

View Backdrop(std::string spriteKey) {
    return ImageOf(std::move(spriteKey), ImageMode::Crop).Fill();
}

}  // namespace redoubt
