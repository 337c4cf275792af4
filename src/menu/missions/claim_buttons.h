#pragma once

#include "widgets/kit.h"
#include "widgets/localization/localize_helper.h"

// A daily reward comes in two parts, and each has its own colour.

namespace redoubt {

inline View FreeClaimButton() {
    return SmallButton(Tone::green, Label(LocalizeHelper::GET_TEXT, TextStyle::Small).TextSize(32));
}

inline View AdClaimButton() {
    return SmallButton(Tone::violet, Glyph("ad", 42)).Add(Label(LocalizeHelper::GET_TEXT, TextStyle::Small));
}

}  // namespace redoubt
