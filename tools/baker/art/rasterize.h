#pragma once

#include <array>
#include <string>

#include "image.h"
#include "sources.h"

namespace redoubt {

struct Picture {
    std::string key;
    Image image;
    /// In reference pixels.
    float width = 0, height = 0;
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::array<float, 4> slice{};
    bool repeats = false;
};

/// Throws, saying what is wrong with the source.
Picture Rasterize(const SpriteSource& source);

}  // namespace redoubt
