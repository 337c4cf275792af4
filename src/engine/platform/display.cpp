#include "engine/platform/display.h"

#include <SDL.h>

#include <optional>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/batcher.h"

#ifdef REDOUBT_SANITIZE
// A graphics driver that is unloaded drops the only pointers to its caches, which then look like leaks of ours.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace redoubt {
namespace {

/// Not a `Global`: a window may outlive the games that it shows, and the display itself clears this.
Display* openDisplay = nullptr;
Global<std::optional<Display>> unseenDisplay;

/// With no desktop SDL quietly picks a driver that shows nothing.
bool FellBackToNoDesktop() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

Display::Video::Video(bool unseen) {
    if (unseen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads this display's events, so an interrupt must not become one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
#ifdef __LINUX__
    // Without this folder there is no Wayland, and trying it would print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");
#endif
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a window: {}", SDL_GetError());
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(const std::string& title, Vec2i size) : video(false) {
    if (FellBackToNoDesktop()) Fail("cannot open a window: there is no display");
    Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

Display::Display() : video(true) {
    Open({}, {16, 16}, SDL_WINDOW_HIDDEN);
}

Display::~Display() {
    openDisplay = nullptr;
}

Display& Display::Current() {
    return openDisplay ? *openDisplay : unseenDisplay->emplace();
}

void Display::Open(const std::string& title, Vec2i size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    SDL_Window* made = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        flags | SDL_WINDOW_OPENGL);
    if (!made) Fail("cannot open a window: {}", SDL_GetError());
    window.reset(made, SDL_DestroyWindow);
    context.reset(SDL_GL_CreateContext(made), SDL_GL_DeleteContext);
    if (!context) Fail("cannot start OpenGL ES 3: {}", SDL_GetError());
    batcher = std::make_unique<Batcher>();
    openDisplay = this;
}

}  // namespace redoubt
