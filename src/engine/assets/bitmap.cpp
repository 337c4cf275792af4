/*
 * Converts between image file bytes and Bitmap, using SDL_image to read and libpng to write. Both
 * directions use four bytes per pixel in the order of Pixel's fields, so rows are copied without
 * touching single channels.
 */
#include "engine/assets/bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace redoubt {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

std::optional<Bitmap> DecodeImage(std::span<const std::uint8_t> bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromConstMem(bytes.data(), int(bytes.size())),
                                                                  SDL_RWclose);
    // Only these two formats pass, although SDL_image may know more. The checks put the read
    // position back, so the load below starts at the first byte.
    if (!file || !(IMG_isPNG(file.get()) || IMG_isJPG(file.get()))) return std::nullopt;
    // `false` leaves `file` open, as its unique_ptr closes it; `true` would close it twice.
    const Surface decoded(IMG_Load_RW(file.get(), false), SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Bitmap bitmap({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        // Goes row by row because a surface's pitch may exceed its width times four, while
        // Bitmap's rows have no gaps.
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * sizeof(Pixel));
    }
    return bitmap;
}

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.size.x;
    image.height = bitmap.size.y;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound for the buffer. The write replaces `size` with the bytes really used, and the
    // resize cuts off the rest.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + image.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace redoubt
