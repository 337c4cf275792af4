/*
 * Translates one SDL event into the engine's own events and posts them to Input, where they wait
 * for a coming frame. Mouse and finger positions both become fractions of the window first and
 * screen pixels second. Events of other kinds, and keys or buttons that the engine does not know,
 * post no press or release.
 */
#include "engine/platform/sdl_input.h"

#include <SDL.h>

#include <map>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace redoubt {
namespace {

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    // Keys that SDL names differently from Key, such as "Return" for Enter, and codes that share
    // one Key: Android's back button acts as Escape.
    static const std::map<SDL_Keycode, Key> special{
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_SPACE, Key::Space},
        {SDLK_TAB, Key::Tab},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_LCTRL, Key::LeftControl},
        {SDLK_RCTRL, Key::RightControl},
        {SDLK_LALT, Key::LeftAlt},
        {SDLK_RALT, Key::RightAlt},
        {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_RSHIFT, Key::RightShift},
    };
    if (const auto found = special.find(key.sym); found != special.end()) return found->second;
    // Serves letters and digits, whose SDL names, such as "S" or "7", KeyNamed understands.
    return KeyNamed(SDL_GetKeyName(key.sym));
}

std::optional<MouseButton> ButtonOf(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

/// From fractions of the window, counted from its top left.
Vec2 ToScreen(Vec2 fraction) {
    // SDL counts y downwards and Screen upwards, hence the flip: on a 1280 by 720 screen, {0.25,
    // 0.25} becomes {320, 540}.
    return Vec2{fraction.x, 1 - fraction.y} * Vec2(Screen::Size());
}

}  // namespace

void PostSdlInput(const SDL_Event& event, Vec2i windowPoints) {
    const auto movePointer = [&](int x, int y) {
        // The mouse is reported in window points, which can differ from pixels on a dense display.
        // Both sides become Vec2 before dividing, since whole numbers would lose the fraction:
        // {160, 90} in a window of 640 by 360 points gives {0.25, 0.25}. Neither side of
        // `windowPoints` may be zero.
        Input::Post(PointerMoved{ToScreen(Vec2(Vec2i{x, y}) / Vec2(windowPoints))});
    };
    const auto touch = [&finger = event.tfinger](TouchPhase phase) {
        // SDL already gives finger positions as fractions of the window, so nothing is divided
        // here.
        Input::Post(Touch{int(finger.fingerId), ToScreen({finger.x, finger.y}), phase});
    };

    switch (event.type) {
        case SDL_MOUSEMOTION: return movePointer(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Posted before the button, because a press ends the frame's share of events: the
            // other way round, the press would be seen at the old position.
            movePointer(event.button.x, event.button.y);
            if (const auto button = ButtonOf(event.button.button)) {
                Input::Post(ButtonChanged{*button, event.type == SDL_MOUSEBUTTONDOWN});
            }
            return;
        case SDL_MOUSEWHEEL: return Input::Post(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return touch(TouchPhase::Began);
        case SDL_FINGERMOTION: return touch(TouchPhase::Moved);
        case SDL_FINGERUP: return touch(TouchPhase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeats arrive as further SDL_KEYDOWN events and are passed on, which
            // Input::Repeated depends on.
            if (const auto key = KeyOf(event.key.keysym)) Input::Post(KeyChanged{*key, event.type == SDL_KEYDOWN});
            return;
        case SDL_TEXTINPUT: return Input::Post(TextTyped{event.text.text});
    }
}

}  // namespace redoubt
