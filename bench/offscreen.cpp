#include "offscreen.h"

#include <GLES3/gl3.h>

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
    glFinish();
}

double Offscreen::DrawCalls() const {
    return double(PlanDrawCalls(list.Batches()).size());
}

double Offscreen::TextureMegabytes() const {
    return double(batcher.TextureBytes()) / megabyte;
}

}  // namespace redoubt
