/*
 * Edge-clamped reading, an opacity test and halving, from which the smaller atlas levels are made.
 */
#include "image.h"

#include <algorithm>

#include "engine/assets/atlas_format.h"

namespace redoubt {

const Image::Texel& Image::Clamped(int x, int y) const {
    return texels[std::size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
}

bool Image::IsOpaque() const {
    return std::ranges::all_of(texels, [](const Texel& texel) { return texel[3] == 255; });
}

Image Image::Halved() const {
    Image half(atlas_format::LevelExtent(width, 1), atlas_format::LevelExtent(height, 1));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Clamped because 2x + 1 can pass the last column: at width 1, column 0 counts twice.
            const Texel &a = Clamped(2 * x, 2 * y), &b = Clamped(2 * x + 1, 2 * y);
            const Texel &c = Clamped(2 * x, 2 * y + 1), &d = Clamped(2 * x + 1, 2 * y + 1);
            // Adding 2 rounds to nearest: 255, 0, 0, 0 gives 257 / 4 = 64.
            for (int i = 0; i < 4; ++i) half.At(x, y)[i] = std::uint8_t((a[i] + b[i] + c[i] + d[i] + 2) / 4);
        }
    }
    return half;
}

}  // namespace redoubt
