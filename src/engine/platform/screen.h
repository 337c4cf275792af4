#pragma once

#include "engine/core/math.h"

namespace redoubt {

/// The surface that the game is shown on, in pixels, with the origin at the bottom left.
class Screen {
public:
    static constexpr Vec2i DefaultSize{1280, 720};
    static constexpr float DefaultDpi = 96;

    static Vec2i Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect();
    static float Dpi();
    /// The part that no notch or rounded corner hides.
    static Rect SafeArea();

    /// Asks for another size. An open window follows at the next frame.
    static void Resize(Vec2i size);
    static void SetDpi(float dpi);
    static void SetSafeInsets(Insets insets);
};

}  // namespace redoubt
