#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace redoubt {

/// Posts the input event that an SDL event means, if any. SDL counts a window in points, which may be several pixels.
void PostSdlInput(const SDL_Event& event, Vec2i windowPoints);

}  // namespace redoubt
