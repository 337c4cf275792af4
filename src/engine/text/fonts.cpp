/*
 * Chooses the font that draws a character. Each font set gives an order of six faces, which are
 * asked in turn until one has the character; a face opens its file only when it is asked.
 */
#include "engine/text/fonts.h"

#include <array>

#include "engine/core/global.h"
#include "engine/text/font_face.h"

namespace redoubt {
namespace {

struct Library {
    FontFace& Ideographs(FontSet set) {
        switch (set) {
            case FontSet::Japanese: return japanese;
            case FontSet::Korean: return korean;
            case FontSet::ChineseTraditional: return traditional;
            // Latin, Thai, Hindi and Vietnamese sets take their ideographs from here as well.
            default: return simplified;
        }
    }

    std::array<FontFace*, 6> Chain(FontSet set) {
        // For Vietnamese `sans` stands twice in the chain, which costs no more than a repeated
        // lookup for characters it lacks.
        FontFace* first = set == FontSet::Vietnamese ? &sans : &play;
        return {first, &sans, &thai, &devanagari, &Ideographs(set), &symbols};
    }

    FontFace play{{"Play-Bold.ttf"}};
    FontFace sans{{"NotoSans-Bold.ttf"}};
    FontFace thai{{"NotoSansThai-Bold.ttf", 0, "th", 1.4f}};
    FontFace devanagari{{"NotoSansDevanagari-Bold.ttf", 0, "hi", 1.35f}};
    FontFace japanese{{"NotoSansCJK-Bold.ttc", 0, "ja"}};
    FontFace korean{{"NotoSansCJK-Bold.ttc", 1, "ko"}};
    FontFace simplified{{"NotoSansCJK-Bold.ttc", 2, "zh-hans"}};
    FontFace traditional{{"NotoSansCJK-Bold.ttc", 3, "zh-hant"}};
    FontFace symbols{{"NotoSansSymbols2-Regular.ttf"}};
    FontSet preferred = FontSet::Latin;
};

Global<Library> library;

}  // namespace

FontFace* FontFace::For(char32_t character, FontSet set) {
    for (FontFace* face : library->Chain(set)) {
        if (face->Has(character)) return face;
    }
    return nullptr;
}

FontFace& FontFace::Primary(FontSet set) {
    // The front of the chain is `sans` for Vietnamese and `play` for every other set, Japanese
    // included.
    return *library->Chain(set).front();
}

FontSet Fonts::Preferred() {
    return library->preferred;
}

void Fonts::SetPreferred(FontSet set) {
    library->preferred = set;
}

bool Fonts::HasGlyph(char32_t character) {
    return FontFace::For(character, Preferred()) != nullptr;
}

}  // namespace redoubt
