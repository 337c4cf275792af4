#pragma once

#include <string_view>
#include <vector>

#include "engine/text/font_face.h"
#include "engine/text/rich_text.h"

namespace redoubt {

/// Text turned into glyphs, as one endless line. Lengths are in ems of the format's size, so the same shaping serves
/// every size that shrinking tries.
struct ShapedText : RichText {
    struct Cell {
        /// Null for a sprite or a control character.
        FontFace* face = nullptr;
        /// Characters that are drawn together form a cluster, whose first has all its width and glyphs.
        bool startsCluster = false;
        float advance = 0;
        float lineHeight = 0;
        std::size_t firstGlyph = 0, glyphCount = 0;
    };

    /// Of an inline sprite, in ems.
    static constexpr float spriteHeight = 1.1f, spriteMargin = 0.06f;

    ShapedText(std::string_view text, const TextFormat& format);

    /// One for each character.
    std::vector<Cell> cells;
    /// Their offsets count from the start of their cluster.
    std::vector<ShapedGlyph> glyphs;

private:
    void ChooseFaces(FontSet set);
    void ShapeRun(std::size_t begin, std::size_t end);
};

}  // namespace redoubt
