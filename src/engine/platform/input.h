#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"

namespace redoubt {

enum class MouseButton { Left, Right, Middle };

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Escape, Enter, Space, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down,
    LeftControl, RightControl, LeftAlt, RightAlt, LeftShift, RightShift,
};
// clang-format on

/// The key with this name ("Escape", "LeftControl", "s", "7"), in any case.
std::optional<Key> KeyNamed(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec2 position{};
    TouchPhase phase = TouchPhase::Began;
};

struct PointerMoved {
    Vec2 position;
};
struct ButtonChanged {
    MouseButton button;
    bool down;
};
struct WheelTurned {
    Vec2 notches;
};
/// A second `down` with no release in between is the keyboard's auto-repeat.
struct KeyChanged {
    Key key;
    bool down;
};
struct TextTyped {
    std::string text;
};
using InputEvent = std::variant<PointerMoved, ButtonChanged, WheelTurned, KeyChanged, TextTyped, Touch>;

/// What the player is doing in this frame. Positions are screen pixels. The first finger on a touch screen is also
/// the pointer and its left button.
class Input {
public:
    static Vec2 PointerPosition();
    /// Up and right are positive.
    static Vec2 Wheel();
    static std::span<const Touch> Touches();

    /// `Down` and `Up` are true for one frame; `Held` from the frame of `Down` until the one before `Up`.
    static bool Down(MouseButton button);
    static bool Held(MouseButton button);
    static bool Up(MouseButton button);
    static bool Down(Key key);
    static bool Held(Key key);
    static bool Up(Key key);
    /// `Down`, or repeated by the keyboard while held: for editing text.
    static bool Repeated(Key key);
    /// UTF-8.
    static const std::string& TypedText();

    /// Queues an event for the next frame. A frame takes events up to the first press or release, so even the
    /// quickest tap is seen pressed in one frame, where it happened, and released in a later one.
    static void Post(InputEvent event);
    static bool HasQueuedEvents();
    static void BeginFrame();
};

}  // namespace redoubt
