#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace redoubt {

/// Premultiplied RGBA, top row first.
struct Image {
    using Texel = std::array<std::uint8_t, 4>;

    Image() = default;
    Image(int width, int height) : width(width), height(height), texels(std::size_t(width) * height) {}

    Texel& At(int x, int y) { return texels[std::size_t(y) * width + x]; }
    /// Beyond an edge lies that edge again.
    const Texel& Clamped(int x, int y) const;
    bool IsOpaque() const;
    Image Halved() const;

    int width = 0, height = 0;
    std::vector<Texel> texels;
};

}  // namespace redoubt
