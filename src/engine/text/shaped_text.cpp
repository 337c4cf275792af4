/*
 * Gives each character a cell with a font face, then shapes each run of neighbours that share a
 * face into glyphs. Faces come first because they decide where runs begin and end. Characters,
 * styles and cells share one index, while glyphs are found through the cell that starts their
 * cluster.
 */
#include "engine/text/shaped_text.h"

#include <hb.h>

#include <algorithm>

#include "engine/text/text_layout.h"

namespace redoubt {
namespace {

// Combining marks and characters such as the zero-width joiner must stay in the run of the
// character before them, or the two could not be shaped together.
bool ClingsToPrevious(char32_t character) {
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

/// A word set half in one face and half in another looks broken, so one Latin letter that the main face lacks takes
/// the whole text to the face that has them all.
FontSet SetFor(std::u32string_view text, FontSet wanted) {
    const bool lacksLetter = std::ranges::any_of(text, [wanted](char32_t character) {
        // Latin Extended-A and -B, then Latin Extended Additional. Lower characters are not
        // tested.
        const bool latin = (character >= 0x100 && character <= 0x24f) || (character >= 0x1e00 && character <= 0x1eff);
        return latin && !FontFace::Primary(wanted).Has(character);
    });
    return lacksLetter ? FontSet::Vietnamese : wanted;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextFormat& format)
    : RichText(text, format), cells(characters.size()) {
    ChooseFaces(SetFor(characters, format.fontSet.value_or(Fonts::Preferred())));
    for (std::size_t begin = 0, end = 0; begin < cells.size(); begin = end) {
        while (end < cells.size() && cells[end].face == cells[begin].face) ++end;
        // Cells without a face split the runs and already have their width from `ChooseFaces`.
        if (cells[begin].face) ShapeRun(begin, end);
    }
}

void ShapedText::ChooseFaces(FontSet set) {
    FontFace& primary = FontFace::Primary(set);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Cell& cell = cells[i];
        // The tab is replaced in the text itself, so shaping sees a space there as well.
        const char32_t character = characters[i] == '\t' ? characters[i] = ' ' : characters[i];
        if (const Sprite& sprite = styles[i].sprite) {
            // A square sprite at scale 1 takes 1.1 + 2 * 0.06 = 1.22 em.
            cell.advance = (spriteHeight * sprite.Size().x / sprite.Size().y + 2 * spriteMargin) * styles[i].scale;
        } else if (i > 0 && cells[i - 1].face && ClingsToPrevious(character)) {
            cell.face = cells[i - 1].face;
        } else if (character >= ' ') {
            FontFace* face = FontFace::For(character, set);
            // If no face is found, the primary one still keeps the character in a run.
            cell.face = face ? face : &primary;
        }
        // A cell without a face is a cluster of its own. For the others `ShapeRun` marks the
        // start.
        cell.startsCluster = !cell.face;
        cell.lineHeight = (cell.face ? *cell.face : primary).LineHeight() * styles[i].scale;
    }
}

void ShapedText::ShapeRun(std::size_t begin, std::size_t end) {
    for (ShapedGlyph glyph : cells[begin].face->Shape(characters, begin, end)) {
        Cell& cell = cells[glyph.character];
        const float scale = styles[glyph.character].scale;
        // Only the first index is kept, so the glyphs of one cluster must come one after another.
        if (cell.glyphCount++ == 0) cell.firstGlyph = glyphs.size();
        cell.startsCluster = true;
        // The advance so far is where this glyph's pen stands: after a first glyph 0.5 em wide,
        // the second starts at 0.5. The style's scale is already included here.
        glyph.offset = glyph.offset * scale + Vec2{cell.advance, 0};
        cell.advance += glyph.advance * scale;
        glyphs.push_back(glyph);
    }
}

}  // namespace redoubt
