#pragma once

#include <boost/describe/enum.hpp>

#include "engine/core/math.h"

namespace redoubt {

/// Gaps and paddings, in reference pixels.
namespace Gap {
inline constexpr float None = 0, Tiny = 6, Small = 12, Medium = 20, Large = 32, Huge = 48;
}

namespace Theme {

inline constexpr Color ink = Color::Hex(0x161c2c);
inline constexpr Color dimmer = Color::Hex(0x070a14, 0.76f);
inline constexpr Color text = Color::White();
inline constexpr Color softText = Color::Hex(0xdbe5fa);
inline constexpr Color mutedText = Color::Hex(0x9fb0d8);
inline constexpr Color gold = Color::Hex(0xffd257);
inline constexpr Color accent = Color::Hex(0x7fd4ff);
inline constexpr Color good = Color::Hex(0x8ded6b);
inline constexpr Color bad = Color::Hex(0xff7565);

/// Nothing that is tapped is smaller, and no text.
inline constexpr float touchSize = 88;
inline constexpr float smallestText = 24;

}  // namespace Theme

/// Green to go on, amber for what is chosen or precious, blue for neutral, red for loss, violet for the special,
/// slate for what should not draw the eye.
BOOST_DEFINE_ENUM_CLASS(Tone, green, amber, blue, red, violet, slate)

/// All are centred, and shrink when room is short. Only `Body` and `Note` wrap first.
enum class TextStyle {
    Display,  ///< 84: a result, a big number
    Title,    ///< 52
    Heading,  ///< 40
    Button,   ///< 40
    Number,   ///< 38, gold
    Body,     ///< 34, soft white
    Small,    ///< 28
    Note,     ///< 27, muted
};

/// The sorting orders of the overlay canvases, back to front.
namespace UiLayer {
inline constexpr int Screen = 0, Popups = 100, Tutorial = 200, Tooltips = 300, Toasts = 400, Loading = 500, Cover = 600;
}

}  // namespace redoubt
