#pragma once

#include <string>

#include "widgets/kit.h"

// The developers' screens are in English alone, so their texts are literal.
namespace redoubt {

inline View DevTitle(std::string text) {
    return Value(std::move(text), TextStyle::Title);
}

inline View DevButton(Tone tone, std::string caption) {
    return TonedButton(tone, Value(std::move(caption), TextStyle::Button));
}

inline View DevButton(Tone tone, const std::string& glyph, std::string caption) {
    return GlyphButton(tone, glyph, Value(std::move(caption), TextStyle::Button));
}

}  // namespace redoubt
