/*
 * Draws the game into a framebuffer of its own and works out figures from the frame. Draw records
 * the scene into the list and hands it to the display's batcher with this framebuffer as the
 * target. The draw calls and the filled area are then computed from that same list, so Draw has to
 * come first.
 */
#include "offscreen.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <span>

#include "engine/platform/display.h"
#include "engine/platform/screen.h"
#include "engine/render/batcher.h"
#include "engine/render/scene_drawing.h"
#include "measures.h"

namespace redoubt {

Offscreen::Offscreen() : batcher(Display::Current().GetBatcher()) {
    glGenRenderbuffers(1, &pixels);
    glBindRenderbuffer(GL_RENDERBUFFER, pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, Screen::Width(), Screen::Height());
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
}

Offscreen::~Offscreen() {
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(1, &pixels);
}

void Offscreen::Draw() {
    const Color background = RecordScreen(list);
    batcher.DrawFrame(list, background, target);
    // Returns only when GL has completed its work, so that a timer around Draw includes the
    // rendering.
    glFinish();
}

double Offscreen::DrawCalls() const {
    return double(PlanDrawCalls(list.Batches()).size());
}

double Offscreen::ScreensFilled() const {
    const std::span vertices = list.Vertices();
    double pixels = 0;
    for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
        // Twice the signed area, corner by corner around the quad.
        double twice = 0;
        for (std::size_t corner = 0; corner < 4; ++corner) {
            const Vec2 a = vertices[quad + corner].position, b = vertices[quad + (corner + 1) % 4].position;
            twice += double(a.x) * b.y - double(b.x) * a.y;
        }
        // The sign depends on the winding: a 10 by 20 quad sums to 400 or -400, and either way
        // counts as 200 pixels.
        pixels += std::abs(twice) / 2;
    }
    return pixels / (double(Screen::Width()) * Screen::Height());
}

double Offscreen::TextureMegabytes() const {
    return double(batcher.TextureBytes()) / megabyte;
}

}  // namespace redoubt
