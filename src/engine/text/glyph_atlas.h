#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"

namespace redoubt {

class FontFace;
struct Texture;

/// A glyph's distance field: a half on its outline, one at `fieldReach` inside, zero at `fieldReach` outside. The one
/// picture gives the glyph and its outline at every size.
struct GlyphImage {
    static constexpr int texelsPerEm = 64;
    static constexpr int reachTexels = 13;
    static constexpr float fieldReach = float(reachTexels) / texelsPerEm;

    /// Drawn into a shared texture when first asked for.
    static const GlyphImage& Of(FontFace& face, std::uint32_t glyph);

    /// Null for a glyph with nothing to draw.
    std::shared_ptr<const Texture> texture;
    /// The bottom-left and top-right corners, in ems from the pen and in the texture.
    Vec2 min{}, max{};
    Vec2 uvMin{}, uvMax{};
};

}  // namespace redoubt
