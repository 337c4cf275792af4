#pragma once

#include "engine/render/draw_list.h"

namespace redoubt {

class Batcher;

/// Stands in for the window: a screen-sized target that nobody sees. It must not outlive the engine.
class Offscreen {
public:
    Offscreen();
    Offscreen(const Offscreen&) = delete;
    ~Offscreen();

    /// Draws the game as it stands, and waits for the last pixel.
    void Draw();

    /// Of the last frame.
    double DrawCalls() const;
    /// How many times over its quads would cover the screen, overlaps and see-through pixels counted in full.
    double ScreensFilled() const;
    double TextureMegabytes() const;

private:
    Batcher& batcher;
    DrawList list;
    unsigned pixels = 0, target = 0;
};

}  // namespace redoubt
