#pragma once

#include "engine/core/math.h"
#include "engine/platform/input.h"

namespace redoubt {

/// A single touch is `LeftMouse`.
enum class MouseButtonType { undefined = -1, LeftMouse, RightMouse, MiddleMouse, Count };

}  // namespace redoubt

/// The pointer and the keys, in this frame.
namespace redoubt::StaticUtils {

/// Escape went down, as which a phone reports its back button.
bool IsPressBackKey();

bool IsBeginTouchScreen(MouseButtonType type = MouseButtonType::LeftMouse);
bool IsTouchingScreen(MouseButtonType type = MouseButtonType::LeftMouse);
bool IsEndTouchScreen(MouseButtonType type = MouseButtonType::LeftMouse);
/// In screen pixels.
Vec2 GetTouchPosition();
float GetMouseScrollDelta();

/// The key went down while the left or the right modifier was held.
bool IsPressCombinationCtrl(Key keyCode);
bool IsPressCombinationAlt(Key keyCode);
bool IsPressCombinationShift(Key keyCode);

}  // namespace redoubt::StaticUtils
