#pragma once

#include <cstdint>
#include <filesystem>
#include <variant>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/render/draw_list.h"

namespace redoubt {

/// Says where a texture's texels come from. The graphics device makes its copy when something is first drawn with it,
/// and may drop that copy at any time.
struct Texture {
    /// The file of a baked atlas page.
    using Page = std::filesystem::path;
    /// One byte to a texel.
    using DistanceField = std::vector<std::uint8_t>;
    /// A picture that the device draws.
    struct Recording {
        DrawList list;
        Color background;
    };

    Vec2i size{};
    std::variant<Bitmap, Page, DistanceField, Recording> source;
    bool repeats = false;
    /// Raise it after changing the source.
    std::uint64_t version = 0;
};

}  // namespace redoubt
