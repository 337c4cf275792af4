#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace redoubt {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory: straight alpha, top row first.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(Vec2i size, Pixel fill = {}) : size(size), pixels(std::size_t(size.x) * size.y, fill) {}

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }

    Vec2i size{};
    std::vector<Pixel> pixels;
};

/// Reads a PNG or JPEG file's bytes; none if they are neither.
std::optional<Bitmap> DecodeImage(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);

}  // namespace redoubt
