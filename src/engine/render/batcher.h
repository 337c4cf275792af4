#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/render/draw_calls.h"
#include "engine/render/texture_cache.h"

namespace redoubt {

/// Draws lists with OpenGL ES. It belongs to the context that is current when it is made.
class Batcher {
public:
    Batcher();
    ~Batcher();

    /// Framebuffer 0 is the window.
    void DrawFrame(const DrawList& list, Color background, unsigned target = 0);
    Bitmap DrawToBitmap(const DrawList& list, Color background);

    std::size_t TextureBytes() const { return textures.Bytes(); }

private:
    struct Program {
        unsigned name = 0;
        int toClipSpace = 0;
    };

    /// Brings every texture of the list up to date, which may mean drawing other lists.
    void Prepare(const DrawList& list);
    void DrawToTexture(const DrawList& list, Color background, unsigned texture);
    void Submit(const DrawList& list, Color background, bool topRowFirst);
    /// Puts the vertices on the device in the order of the calls.
    void Upload(const DrawList& list, std::span<const DrawCall> calls);

    TextureCache textures;
    /// By shading.
    std::array<Program, 4> programs;
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0, framebuffer = 0;
    std::size_t indexedQuads = 0;
    /// Kept only for its memory.
    std::vector<DrawList::Vertex> ordered;
};

}  // namespace redoubt
