#pragma once

#include <array>
#include <cstdint>

/// What the art baker writes and the catalogue reads.
namespace redoubt::atlas_format {

/// Within the packaged folder.
inline constexpr const char* folderName = "art";

/// Lists every page, each followed by its sprites. Texels count from the top left; the rest is reference pixels.
///     page FILE WIDTH HEIGHT REPEATS
///     sprite "KEY" TEXEL_X TEXEL_Y TEXEL_WIDTH TEXEL_HEIGHT WIDTH HEIGHT PIVOT_X PIVOT_Y LEFT TOP RIGHT BOTTOM OPAQUE
inline constexpr const char* indexFile = "index.txt";

/// A page is stored at full size and halved this many times less one, so that a small screen loads only small levels.
inline constexpr int levelCount = 4;

/// A run of a page's levels, of which 0 is the full size. Any other texture has that one alone.
struct Levels {
    int finest = 0, coarsest = 0;

    constexpr bool Holds(Levels other) const { return finest <= other.finest && coarsest >= other.coarsest; }
};

/// Begins a page's file. The levels follow, largest first: zstd frames of premultiplied RGBA, top row first.
struct PageHeader {
    std::array<std::uint32_t, levelCount> levelBytes;
};

constexpr int LevelExtent(int extent, int level) {
    return extent >> level > 0 ? extent >> level : 1;
}

}  // namespace redoubt::atlas_format
