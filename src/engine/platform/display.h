#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace redoubt {

class Batcher;

/// An SDL window with its OpenGL ES 3 context, and the batcher that draws there. There is one at a time.
/// Making one throws, with a line for the player, if the machine cannot give it.
class Display {
public:
    /// On the desktop.
    Display(const std::string& title, Vec2i size);
    /// Unseen, and needing no desktop.
    Display();
    ~Display();

    /// The one that is open; failing that, an unseen one that lasts until the game ends.
    static Display& Current();

    SDL_Window* Handle() const { return window.get(); }
    Batcher& GetBatcher() { return *batcher; }

private:
    struct Video {
        explicit Video(bool unseen);
        ~Video();
    };

    void Open(const std::string& title, Vec2i size, unsigned flags);

    Video video;
    std::shared_ptr<SDL_Window> window;
    std::shared_ptr<void> context;
    std::unique_ptr<Batcher> batcher;
};

}  // namespace redoubt
