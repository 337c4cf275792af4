#pragma once

#include "engine/assets/bitmap.h"
#include "engine/assets/sprite.h"

namespace redoubt {

/// Draws the game as it stands, at the screen's size, and reads it back. This and `ReadPixels` need no window or
/// display; they throw if the machine has no OpenGL ES 3 at all.
Bitmap TakeScreenshot();

/// The sprite's pixels at its reference size.
Bitmap ReadPixels(const Sprite& sprite);

}  // namespace redoubt
