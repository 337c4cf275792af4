#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/display.h"
#include "engine/render/draw_list.h"

union SDL_Event;

namespace redoubt {

class Engine;

/// Reads a size such as "1280x720".
std::optional<Vec2i> ParseWindowSize(std::string_view text);

/// The game's window on the desktop. Open it before the game starts, so that the game finds the screen's real size.
class Window {
public:
    /// Throws, with a line for the player, if there is no display or no OpenGL ES 3.
    Window(const std::string& title, Vec2i size);

    /// Runs and shows frames until the window is closed or the game quits, then raises the pause and quit hooks.
    void Run(Engine& engine);

private:
    void Handle(const SDL_Event& event);
    void MatchScreenSize();
    void Present();
    Vec2i SizeInPoints() const;

    Display display;
    DrawList list;
    Vec2i pixelSize;
};

}  // namespace redoubt
