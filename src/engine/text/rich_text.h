#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/math.h"

namespace redoubt {

struct TextFormat;

struct CharacterStyle {
    std::optional<Color> color;
    /// Of the format's size.
    float scale = 1;
    bool bold = false;
    /// Shown in the character's place.
    Sprite sprite;
};

/// Text with its tags taken out and turned into a style for each character.
struct RichText {
    /// Bytes that are no UTF-8 become the replacement character.
    RichText(std::string_view text, const TextFormat& format);

    std::u32string characters;
    std::vector<CharacterStyle> styles;
};

}  // namespace redoubt
