#include "framework/utils/input.h"

namespace redoubt::StaticUtils {
namespace {

bool Ask(bool (*question)(MouseButton), MouseButtonType type) {
    switch (type) {
        case MouseButtonType::LeftMouse: return question(MouseButton::Left);
        case MouseButtonType::RightMouse: return question(MouseButton::Right);
        case MouseButtonType::MiddleMouse: return question(MouseButton::Middle);
        default: return false;
    }
}

bool IsPressCombination(Key key, Key leftModifier, Key rightModifier) {
    return Input::Down(key) && (Input::Held(leftModifier) || Input::Held(rightModifier));
}

}  // namespace

bool IsPressBackKey() {
    return Input::Down(Key::Escape);
}

bool IsBeginTouchScreen(MouseButtonType type) {
    return Ask(Input::Down, type);
}

bool IsTouchingScreen(MouseButtonType type) {
    return Ask(Input::Held, type);
}

bool IsEndTouchScreen(MouseButtonType type) {
    return Ask(Input::Up, type);
}

Vec2 GetTouchPosition() {
    return Input::PointerPosition();
}

float GetMouseScrollDelta() {
    return Input::Wheel().y;
}

bool IsPressCombinationCtrl(Key keyCode) {
    return IsPressCombination(keyCode, Key::LeftControl, Key::RightControl);
}

bool IsPressCombinationAlt(Key keyCode) {
    return IsPressCombination(keyCode, Key::LeftAlt, Key::RightAlt);
}

bool IsPressCombinationShift(Key keyCode) {
    return IsPressCombination(keyCode, Key::LeftShift, Key::RightShift);
}

}  // namespace redoubt::StaticUtils
