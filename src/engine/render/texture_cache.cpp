/*
 * Keeps the device's texture copies in step with what draw lists need. `Load` gathers a demand for
 * each texture, picks the detail levels that the budget allows and uploads what is missing or
 * outdated; `EndFrame` then drops copies and moves on the frame counter. The `lastNeeded` stamps
 * that `Load` leaves decide what `EndFrame` may evict, so it belongs after the frame's loads and
 * drawing.
 */
#include "engine/render/texture_cache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/render/page_upload.h"
#include "engine/render/texture.h"

namespace redoubt {
namespace {

using atlas_format::levelCount;
using atlas_format::LevelExtent;
using atlas_format::Levels;

/// What a list shows of one texture.
struct Demand {
    std::shared_ptr<const Texture> texture;
    float leastMagnification, mostMagnification;

    // Level 0 is the finest, and each further one suits half the magnification. Adding 0.5 before
    // the cut to an integer rounds to the nearest: 1 gives 0.1, so level 0, and 0.5 gives 1.1, so
    // level 1. For 0 the logarithm is minus infinity, which the clamp turns into the coarsest
    // level. Sources other than pages have level 0 alone.
    int LevelAt(float magnification) const {
        if (!std::holds_alternative<Texture::Page>(texture->source)) return 0;
        return int(std::clamp(0.5f + TextureCache::levelBias - std::log2(magnification), 0.f, levelCount - 1.f));
    }
    Levels Shown() const { return {LevelAt(mostMagnification), LevelAt(leastMagnification)}; }
    /// With every smaller level too, so that whatever shrinks finds its level ready.
    Levels Ample() const { return {LevelAt(mostMagnification), LevelAt(0)}; }
};

// Merges the batches into one demand per texture, with the widest range of magnifications, so that
// a single copy serves them all.
std::vector<Demand> DemandsOf(const DrawList& list) {
    std::vector<Demand> demands;
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto known = std::ranges::find(demands, batch.texture, &Demand::texture);
        if (known == demands.end()) {
            demands.push_back({batch.texture, batch.leastMagnification, batch.mostMagnification});
        } else {
            known->leastMagnification = std::min(known->leastMagnification, batch.leastMagnification);
            known->mostMagnification = std::max(known->mostMagnification, batch.mostMagnification);
        }
    }
    return demands;
}

std::size_t BytesOf(const Texture& texture, Levels levels) {
    std::size_t texels = 0;
    for (int level = levels.finest; level <= levels.coarsest; ++level)
        texels += LevelExtent(texture.size.x, level) * LevelExtent(texture.size.y, level);
    return std::holds_alternative<Texture::DistanceField>(texture.source) ? texels : texels * sizeof(Pixel);
}

// Judges the list as a whole: if the ample levels do not fit together, `Load` uploads just the
// shown levels of each texture.
bool FitsAmply(const std::vector<Demand>& demands) {
    std::size_t bytes = 0;
    for (const Demand& demand : demands) bytes += BytesOf(*demand.texture, demand.Ample());
    return bytes <= TextureCache::budgetBytes;
}

/// Fills the bound texture.
struct Uploader {
    void operator()(const Texture::Page& path) const { UploadPage(path, size, levels); }

    // Takes the bitmap by value because it premultiplies the colours in place, and the texture's
    // own pixels must stay as they are. The 127 rounds to the nearest: 201 at alpha 128 becomes
    // 101, where plain division would give 100.
    void operator()(Bitmap bitmap) const {
        for (Pixel& pixel : bitmap.pixels) {
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }

    void operator()(const Texture::DistanceField& field) const {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, field.data());
    }

    // Only reserves storage; `Load` lists the texture in its answer so that the caller draws the
    // content.
    void operator()(const Texture::Recording&) const { glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y); }

    Vec2i size;
    Levels levels;
};

// Leaves the new texture bound, which the `Uploader` relies on. The default minifying filter
// expects mipmaps and would make a texture with a single level incomplete.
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

// Needs the OpenGL context to be current still, since each `Drop` deletes a texture.
TextureCache::~TextureCache() {
    while (!residents.empty()) Drop(residents.begin());
}

std::vector<const Texture*> TextureCache::Load(const DrawList& list) {
    const std::vector<Demand> demands = DemandsOf(list);
    const bool hasRoom = FitsAmply(demands);
    std::vector<const Texture*> copied;
    for (const Demand& demand : demands) {
        const Texture& texture = *demand.texture;
        const Levels levels = hasRoom ? demand.Ample() : demand.Shown();
        Resident& resident = residents[&texture];
        // A new entry has an empty weak pointer and so counts as expired; so does an entry left by
        // a dead texture whose address has been used again. Comparing with the shown levels, not
        // the ample ones, avoids uploads made just to have spare levels.
        if (resident.texture.expired() || resident.version != texture.version ||
            !resident.levels.Holds(demand.Shown())) {
            // For a new entry the name is 0, which OpenGL ignores.
            glDeleteTextures(1, &resident.name);
            resident = {demand.texture, BindNewTexture(texture.repeats), texture.version, levels,
                        BytesOf(texture, levels)};
            std::visit(Uploader{texture.size, levels}, texture.source);
            copied.push_back(&texture);
        }
        // A copy with more detail than is wanted now keeps its old stamp. It still serves, but
        // under pressure it can be evicted, and the next load makes a smaller one.
        if (levels.Holds(resident.levels)) resident.lastNeeded = frame;
    }
    return copied;
}

void TextureCache::EndFrame() {
    for (auto resident = residents.begin(); resident != residents.end();) {
        resident = resident->second.texture.expired() ? Drop(resident) : std::next(resident);
    }
    while (Bytes() > budgetBytes) {
        const auto oldest =
            std::ranges::min_element(residents, {}, [](const auto& entry) { return entry.second.lastNeeded; });
        // If even the oldest stamp is from this frame, all that remains is needed, and the cache
        // stays over budget.
        if (oldest->second.lastNeeded == frame) break;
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
