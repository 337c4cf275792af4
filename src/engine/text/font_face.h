#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/fonts.h"

struct hb_font_t;

namespace redoubt {

struct FontFile {
    const char* name;
    /// Which face of a collection.
    unsigned index = 0;
    const char* language = "en";
    /// In ems. Scripts that stack marks need more.
    float lineHeight = 1.2f;
};

struct ShapedGlyph {
    std::uint32_t index;
    /// The first of the characters that it shows.
    std::size_t character;
    Vec2 offset;
    float advance;
};

struct OutlineEdge {
    Vec2 from, to;
};

/// One font. Every length is in ems.
class FontFace {
public:
    explicit FontFace(FontFile file) : file(file) {}

    /// The first font of the set that has the character, or null.
    static FontFace* For(char32_t character, FontSet set);
    static FontFace& Primary(FontSet set);

    bool Has(char32_t character);
    /// Shapes characters `begin` to `end`, left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t begin, std::size_t end);
    /// With its curves flattened.
    std::vector<OutlineEdge> Outline(std::uint32_t glyph);
    float LineHeight() const { return file.lineHeight; }

private:
    hb_font_t* Font();

    FontFile file;
    std::shared_ptr<hb_font_t> font;
};

}  // namespace redoubt
