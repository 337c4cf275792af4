#pragma once

#include <string>
#include <variant>

#include "engine/ui/graphics/image.h"
#include "framework/localization/localized_text.h"
#include "framework/view/containers.h"
#include "widgets/kit/theme.h"

namespace redoubt {

/// A localised text (`LocalizedText`). Leave the key empty when code will set it.
View Label(std::string key, TextStyle style = TextStyle::Body, TextParams parameters = {});
/// A literal text (`Text`): a number, a time, a developer's word.
View Value(std::string text = {}, TextStyle style = TextStyle::Number);
/// A literal text that a player wrote, in which markup is shown and not obeyed.
View PlayerText(std::string text = {}, TextStyle style = TextStyle::Body);

/// What a button, a tab or a title says: the key of a text, or any view.
class Caption {
public:
    Caption(const char* key) : content(key) {}
    Caption(std::string key) : content(std::move(key)) {}
    Caption(View view) : content(std::move(view)) {}

    View In(TextStyle style) const;

private:
    std::variant<std::string, View> content;
};

/// A square picture (`Image`). A name without a slash is one of "ui/icon/"; leave it empty when code will set the
/// sprite.
View Icon(const std::string& name, float size = 64);
/// A white symbol of "ui/glyph/".
View Glyph(const std::string& name, float size = 56);
/// An `Image` in its own proportions, as large as its sprite unless it is given a size or room is short.
View Picture(std::string spriteKey = {});
/// An `Image` that covers its parent, cropped.
View Backdrop(std::string spriteKey = "ui/backdrop/menu");

}  // namespace redoubt
