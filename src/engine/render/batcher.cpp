/*
 * Draws recorded lists on the GPU. A frame first gets its textures ready, which can mean drawing
 * the lists recorded in them, and then `Submit` plans the draw calls, uploads the vertices in the
 * order of those calls and issues them one by one. All drawing shares one vertex array, one pair
 * of buffers and one offscreen framebuffer, so each list must be prepared before its target is
 * bound. Colours are premultiplied by alpha throughout, except in the bitmap handed back to the
 * caller.
 */
#include "engine/render/batcher.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cmath>
#include <cstddef>

#include "engine/render/shaders.h"
#include "engine/render/texture.h"

namespace redoubt {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<GLuint, 6> quadIndices{0, 1, 2, 0, 2, 3};

void DescribeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalized, so 255 reaches the shader as 1; floats pass unchanged. The offset
    // counts from the start of the vertex buffer bound at this moment.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset));
}

void Toggle(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void Clip(const std::optional<Rect>& clip, int targetHeight, bool topRowFirst) {
    Toggle(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const int left = std::lround(clip->min.x), right = std::lround(clip->max.x);
    const int bottom = std::lround(clip->min.y), top = std::lround(clip->max.y);
    // The scissor counts rows from the framebuffer's first row. If that is the top one, a clip
    // from y 10 to 30 on a target 100 high starts at row 70. A negative extent would be a GL error
    // that leaves the old scissor in place, hence the zeros.
    glScissor(left, topRowFirst ? targetHeight - top : bottom, std::max(0, right - left), std::max(0, top - bottom));
}

std::size_t QuadCount(const DrawCall& call) {
    std::size_t count = 0;
    for (const DrawList::Batch* batch : call) count += batch->quadCount;
    return count;
}

void DrawQuads(std::size_t first, std::size_t count) {
    // For 3 quads from quad 2 on, this names vertices 8 to 19, draws 18 indices and starts 48
    // bytes into the index buffer. The end of the range is inclusive.
    glDrawRangeElements(GL_TRIANGLES, first * 4, (first + count) * 4 - 1, count * quadIndices.size(), GL_UNSIGNED_INT,
                        reinterpret_cast<const void*>(first * sizeof quadIndices));
}

void Unpremultiply(Pixel& pixel) {
    if (pixel.a == 0 || pixel.a == 255) return;
    // At alpha 128 a stored 64 becomes 127. Additive light can leave a channel above its alpha, so
    // the result is capped at 255.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(255, *channel * 255 / pixel.a);
}

}  // namespace

Batcher::Batcher() {
    for (std::size_t shading = 0; shading < programs.size(); ++shading) {
        const GLuint name = BuildProgram(DrawList::Shading(shading));
        programs[shading] = {name, glGetUniformLocation(name, "toClipSpace")};
    }
    glGenFramebuffers(1, &framebuffer);
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);

    // The vertex array remembers the index buffer and the attributes set below. That is why
    // `Upload` binds only the array before it writes indices.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
    DescribeAttribute(3, 2, GL_FLOAT, offsetof(DrawList::Vertex, effect));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Batcher::~Batcher() {
    for (const Program& program : programs) glDeleteProgram(program.name);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void Batcher::DrawFrame(const DrawList& list, Color background, unsigned target) {
    // Preparing may bind the offscreen framebuffer, so the real target is bound after it.
    Prepare(list);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    Submit(list, background, false);
    textures.EndFrame();
}

Bitmap Batcher::DrawToBitmap(const DrawList& list, Color background) {
    GLuint target = 0;
    glGenTextures(1, &target);
    glBindTexture(GL_TEXTURE_2D, target);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, list.TargetSize().x, list.TargetSize().y);
    DrawToTexture(list, background, target);
    Bitmap bitmap(list.TargetSize());
    // Reads from the framebuffer that `DrawToTexture` leaves bound, so the texture must not be
    // deleted earlier. Its first row is the top one, so the rows need no flipping.
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glDeleteTextures(1, &target);
    std::ranges::for_each(bitmap.pixels, Unpremultiply);
    textures.EndFrame();
    return bitmap;
}

void Batcher::Prepare(const DrawList& list) {
    for (const Texture* copied : textures.Load(list)) {
        if (const auto* recording = std::get_if<Texture::Recording>(&copied->source))
            DrawToTexture(recording->list, recording->background, textures.NameOf(*copied));
    }
}

void Batcher::DrawToTexture(const DrawList& list, Color background, unsigned texture) {
    // Nested recordings use this same framebuffer; attaching the texture before they are done
    // would lose the attachment.
    Prepare(list);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    Submit(list, background, true);
}

void Batcher::Submit(const DrawList& list, Color background, bool topRowFirst) {
    const Vec2i size = list.TargetSize();
    glViewport(0, 0, size.x, size.y);
    // Clearing obeys the scissor, and the last call of an earlier list may have left one on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::vector<DrawCall> calls = PlanDrawCalls(list.Batches());
    Upload(list, calls);

    const float up = topRowFirst ? -1 : 1;
    for (const Program& program : programs) {
        glUseProgram(program.name);
        // Holds scale x and y, then offset x and y. In a target 720 high, y 720 maps to 1 for the
        // window and to -1 with the top row first. Each program has its own copy, and the size
        // differs between targets, so all are set for each list.
        glUniform4f(program.toClipSpace, 2.f / size.x, up * 2 / size.y, -1, -up);
    }
    std::size_t firstQuad = 0;
    for (const DrawCall& call : calls) {
        // The batches of a call share texture, shading and clip, so the first speaks for them all.
        const DrawList::Batch& batch = *call.front();
        glUseProgram(programs[std::size_t(batch.shading)].name);
        glBindTexture(GL_TEXTURE_2D, textures.NameOf(*batch.texture));
        Toggle(GL_BLEND, batch.shading != DrawList::Shading::Opaque);
        Clip(batch.clip, size.y, topRowFirst);
        const std::size_t quadCount = QuadCount(call);
        DrawQuads(firstQuad, quadCount);
        // Right only because `Upload` laid the quads out in this very order of calls.
        firstQuad += quadCount;
    }
}

void Batcher::Upload(const DrawList& list, std::span<const DrawCall> calls) {
    ordered.clear();
    for (const DrawCall& call : calls) {
        for (const DrawList::Batch* batch : call) {
            const auto vertices = list.Vertices().subspan(batch->firstQuad * 4, batch->quadCount * 4);
            ordered.insert(ordered.end(), vertices.begin(), vertices.end());
        }
    }
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(ordered).size_bytes(), ordered.data(), GL_STREAM_DRAW);

    // The index pattern is the same for any list, so the buffer is rewritten only when it is too
    // short. It grows to a power of two: 300 quads make room for 512. Quad 1 gets 4, 5, 6, 4, 6,
    // 7.
    const std::size_t quads = ordered.size() / 4;
    if (quads <= indexedQuads) return;
    indexedQuads = std::bit_ceil(quads);
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexedQuads; ++quad) {
        for (const GLuint corner : quadIndices) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

}  // namespace redoubt
