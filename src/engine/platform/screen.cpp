/*
 * Holds the screen's size, density and safe insets for others to read, with defaults until they
 * are set.
 */
#include "engine/platform/screen.h"

#include "engine/core/global.h"

namespace redoubt {
namespace {

struct ScreenState {
    Vec2i size = Screen::DefaultSize;
    float dpi = Screen::DefaultDpi;
    Insets safeInsets;
};

Global<ScreenState> screen;

}  // namespace

Vec2i Screen::Size() {
    return screen->size;
}

float Screen::Aspect() {
    return float(Width()) / float(Height());
}

float Screen::Dpi() {
    return screen->dpi;
}

Rect Screen::SafeArea() {
    // Worked out on each call, so it follows a later change of size or insets.
    return screen->safeInsets.Shrink({{}, Vec2(Size())});
}

void Screen::Resize(Vec2i size) {
    // At least one pixel each way, so Aspect does not divide by zero: {0, 720} becomes {1, 720}.
    screen->size = {std::max(1, size.x), std::max(1, size.y)};
}

void Screen::SetDpi(float dpi) {
    screen->dpi = dpi;
}

void Screen::SetSafeInsets(Insets insets) {
    screen->safeInsets = insets;
}

}  // namespace redoubt
