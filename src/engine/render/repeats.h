#pragma once

#include <algorithm>
#include <cmath>

namespace redoubt {

/// Lays a sprite `repeats` times along a length, starting `scroll` sprites into the pattern, and calls
/// `piece(from, to, spriteFrom, spriteTo)` for each, in fractions of the length and of the sprite.
template <class Piece>
void ForEachRepeat(float repeats, float scroll, Piece piece) {
    if (!(repeats > 0)) return;
    const float start = scroll - std::floor(scroll), end = start + repeats;
    for (float repeat = 0; repeat < end; ++repeat) {
        const float from = std::max(start, repeat), to = std::min(end, repeat + 1);
        piece((from - start) / repeats, (to - start) / repeats, from - repeat, to - repeat);
    }
}

}  // namespace redoubt
