#include "engine/render/texture_cache.h"

#include <GLES3/gl3.h>
#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/assets/atlas_format.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace redoubt {
namespace {

using atlas_format::levelCount;
using atlas_format::LevelExtent;

int FinestLevel(const Texture& texture, float magnification) {
    if (!std::holds_alternative<Texture::Page>(texture.source)) return 0;
    return int(std::clamp(0.5f + TextureCache::levelBias - std::log2(magnification), 0.f, levelCount - 1.f));
}

/// Fills the bound texture, and answers with the bytes that this takes.
struct Uploader {
    static std::size_t Store(int level, Vec2i size, const Pixel* texels) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
        return sizeof(Pixel) * size.x * size.y;
    }

    std::size_t operator()(const Texture::Page& path) const {
        std::ifstream file(path, std::ios::binary);
        atlas_format::PageHeader header{};
        file.read(reinterpret_cast<char*>(&header), sizeof header);
        for (int level = 0; level < finestLevel; ++level) file.seekg(header.levelBytes[level], std::ios::cur);

        std::size_t bytes = 0;
        for (int level = finestLevel; level < levelCount; ++level) {
            Bitmap texels({LevelExtent(size.x, level), LevelExtent(size.y, level)});
            const std::size_t expected = texels.pixels.size() * sizeof(Pixel);
            std::string packed(std::min<std::size_t>(header.levelBytes[level], ZSTD_compressBound(expected)), '\0');
            file.read(packed.data(), std::ssize(packed));
            if (ZSTD_decompress(texels.pixels.data(), expected, packed.data(), packed.size()) != expected) {
                Log::Error("the picture file {} is missing or damaged", path.string());
                return (*this)(Bitmap({1, 1}, {255, 0, 255, 255}));
            }
            bytes += Store(level - finestLevel, texels.size, texels.pixels.data());
            if (texels.pixels.size() == 1) break;
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levelCount - 1 - finestLevel);
        if (finestLevel < levelCount - 1)
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        return bytes;
    }

    std::size_t operator()(Bitmap bitmap) const {
        for (Pixel& pixel : bitmap.pixels) {
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
        }
        return Store(0, bitmap.size, bitmap.pixels.data());
    }

    std::size_t operator()(const Texture::DistanceField& field) const {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, field.data());
        return field.size();
    }

    std::size_t operator()(const Texture::Recording&) const { return Store(0, size, nullptr); }

    Vec2i size;
    int finestLevel;
};

GLuint BindNewTexture(bool repeats) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return name;
}

}  // namespace

TextureCache::~TextureCache() {
    while (!residents.empty()) Drop(residents.begin());
}

TextureCache::Copy TextureCache::Acquire(const std::shared_ptr<const Texture>& texture, float magnification) {
    Resident& resident = residents[texture.get()];
    const int level = FinestLevel(*texture, magnification);
    const bool stale =
        resident.texture.expired() || resident.version != texture->version || level < resident.finestLevel;
    if (stale) {
        glDeleteTextures(1, &resident.name);
        resident = {texture, BindNewTexture(texture->repeats), texture->version, frame, level};
        resident.bytes = std::visit(Uploader{texture->size, level}, texture->source);
    }
    resident.lastUsed = frame;
    return {resident.name, stale};
}

void TextureCache::EndFrame() {
    for (auto resident = residents.begin(); resident != residents.end();) {
        resident = resident->second.texture.expired() ? Drop(resident) : std::next(resident);
    }
    while (Bytes() > budgetBytes) {
        const auto oldest =
            std::ranges::min_element(residents, {}, [](const auto& entry) { return entry.second.lastUsed; });
        if (oldest->second.lastUsed == frame) break;
        Drop(oldest);
    }
    ++frame;
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, resident] : residents) bytes += resident.bytes;
    return bytes;
}

TextureCache::Residents::iterator TextureCache::Drop(Residents::iterator resident) {
    glDeleteTextures(1, &resident->second.name);
    return residents.erase(resident);
}

}  // namespace redoubt
