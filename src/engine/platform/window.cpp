/*
 * Opens the desktop window and drives the game from it, one frame after another. Each turn of the
 * loop first brings the window and `Screen` to one size, then hands on the waiting events, runs
 * the engine, draws what it recorded and sleeps until the next frame is due. `pixelSize` remembers
 * the size both sides last agreed on, which is how a request by the game is told from a drag by
 * the player.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <charconv>
#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/sdl_input.h"
#include "engine/render/batcher.h"
#include "engine/render/scene_drawing.h"

#ifdef REDOUBT_SANITIZE
/// The desktop's message bus, which SDL opens with the window, keeps a buffer until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace redoubt {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Vec2i smallestWindow{320, 180};
constexpr int largestExtent = 8192;

std::optional<int> ParseExtent(std::string_view text) {
    int extent = 0;
    const char* end = text.data() + text.size();
    // The digits must reach the end, so "720x" fails. Empty text and a number too big for an int
    // get past this test but leave `extent` at 0, which the range check turns down.
    const bool whole = std::from_chars(text.data(), end, extent).ptr == end;
    return whole && extent > 0 && extent <= largestExtent ? std::optional(extent) : std::nullopt;
}

void ShowInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

}  // namespace

std::optional<Vec2i> ParseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const auto width = ParseExtent(text.substr(0, cross)), height = ParseExtent(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Vec2i{*width, *height};
}

// `pixelSize` starts equal to the screen's size, so the first `MatchScreenSize` does not resize
// the window but takes over the size it really got.
Window::Window(const std::string& title, Vec2i size) : display(title, size), pixelSize(Screen::Size()) {
    SDL_SetWindowMinimumSize(display.Handle(), smallestWindow.x, smallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    Audio::OpenDevice();
    MatchScreenSize();
    // Asks for the horizontal density alone. If SDL cannot tell, the screen keeps the density it
    // has.
    if (float dpi = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(display.Handle()), nullptr, &dpi, nullptr) == 0) {
        Screen::SetDpi(std::max(dpi, Screen::DefaultDpi));
    }
}

void Window::Run(Engine& engine) {
    const Subscription opensUrls = Application::OnOpenUrl().Subscribe(ShowInBrowser);
    Clock::time_point lastFrame = Clock::now(), nextFrame = lastFrame;
    while (!Application::IsQuitRequested()) {
        MatchScreenSize();
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

        const Clock::time_point now = Clock::now();
        // The exchange yields the previous start while storing this one, so the step covers a
        // whole turn, sleep included. The first step is close to zero.
        engine.RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        Present();

        const auto frameTime = Clock::duration(std::chrono::seconds(1)) / Application::TargetFrameRate();
        // A late frame moves the schedule instead of leaving a debt. At 60 frames a second, a
        // frame that takes 40 ms is followed at once by the next, and the one after is due 16.7 ms
        // later, with no burst to catch up.
        nextFrame = std::max(nextFrame + frameTime, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    // Quitting is noticed at the head of the loop, so the frame that asked for it is still
    // finished and shown before the hooks run.
    Application::RaiseQuitHooks();
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return Application::Quit();
    if (event.type != SDL_WINDOWEVENT) return PostSdlInput(event, SizeInPoints());
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::OnFocus().Emit(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::OnFocus().Emit(false);
    }
}

/// Either may have changed: the game can ask for a size, and the player can drag the window's edge.
void Window::MatchScreenSize() {
    if (Screen::Size() != pixelSize) {
        // SDL wants points, so the wanted pixels are scaled by the current ratio. With 640x360
        // points showing 1280x720 pixels, a wish for 1920x1080 becomes 960x540 points.
        const Vec2 points = Vec2(Screen::Size()) * Vec2(SizeInPoints()) / Vec2(pixelSize);
        SDL_SetWindowSize(display.Handle(), int(points.x), int(points.y));
    }
    SDL_GL_GetDrawableSize(display.Handle(), &pixelSize.x, &pixelSize.y);
    Screen::Resize(pixelSize);
    // Read back from `Screen`, so that the next comparison finds a difference only if the size was
    // changed since.
    pixelSize = Screen::Size();
}

void Window::Present() {
    // The engine's frame has run by now; a minimized window merely skips recording and drawing.
    if (SDL_GetWindowFlags(display.Handle()) & SDL_WINDOW_MINIMIZED) return;
    const Color background = RecordScreen(list);
    display.GetBatcher().DrawFrame(list, background);
    SDL_GL_SwapWindow(display.Handle());
}

Vec2i Window::SizeInPoints() const {
    Vec2i size;
    SDL_GetWindowSize(display.Handle(), &size.x, &size.y);
    return size;
}

}  // namespace redoubt
