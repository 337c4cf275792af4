/*
 * Turns a queue of input events into a state that holds still for a whole frame. Post only appends
 * to the queue. BeginFrame clears what belonged to the last frame, then feeds events to the
 * matching Take until one reports a press or release; the rest wait for later frames. The getters
 * just read that state.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <array>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cctype>
#include <deque>
#include <vector>

#include "engine/core/global.h"

namespace redoubt {

// KeyNamed searches this list, so a new named key must be added here as well. Letters and digits
// are absent because KeyNamed computes them.
BOOST_DESCRIBE_ENUM(Key, Escape, Enter, Space, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down, LeftControl,
                    RightControl, LeftAlt, RightAlt, LeftShift, RightShift)

namespace {

struct Switch {
    /// Whether that changed anything.
    bool Set(bool pressed) {
        // Noted before the early return, so an auto-repeat of a held key sets `struck` while
        // `changed` stays false.
        struck |= pressed;
        if (held == pressed) return false;
        held = pressed;
        return changed = true;
    }

    bool held = false, changed = false, struck = false;
};

/// Each `Take` answers whether the event was a press or a release, which ends the frame's share of the queue.
struct InputState {
    bool Take(const PointerMoved& moved) {
        pointer = moved.position;
        return false;
    }

    bool Take(const WheelTurned& turned) {
        // Turns within one frame add up: two of one notch each give 2.
        wheel += turned.notches;
        return false;
    }

    bool Take(const TextTyped& typed) {
        text += typed.text;
        return false;
    }

    bool Take(const ButtonChanged& change) { return Of(change.button).Set(change.down); }
    bool Take(const KeyChanged& change) { return Of(change.key).Set(change.down); }

    bool Take(const Touch& touch) {
        const auto known = std::ranges::find(touches, touch.id, &Touch::id);
        if (known != touches.end()) {
            *known = touch;
        } else if (touch.phase == TouchPhase::Began) {
            // Only a finger that lands while no other is listed becomes the pointer. If it lifts
            // while a second stays down, the second does not take over.
            if (touches.empty()) pointerFinger = touch.id;
            touches.push_back(touch);
        }
        if (pointerFinger == touch.id) {
            pointer = touch.position;
            Of(MouseButton::Left).Set(touch.phase != TouchPhase::Ended);
            if (touch.phase == TouchPhase::Ended) pointerFinger.reset();
        }
        return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended;
    }

    void ForgetLastFrame() {
        // Keeps `held` and puts `changed` and `struck` back to false.
        for (Switch& button : buttons) button = {.held = button.held};
        for (Switch& key : keys) key = {.held = key.held};
        // Ended touches have been seen for one frame by now. They must go before the next line
        // makes each phase Stationary, or they would stay in the list.
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
        wheel = {0, 0};
        text.clear();
    }

    Switch& Of(MouseButton button) { return buttons[std::size_t(button)]; }
    Switch& Of(Key key) { return keys[std::size_t(key)]; }

    std::deque<InputEvent> queue;
    // Sized by the last enumerator: Middle is 2, which makes three entries. A button or key added
    // after Middle or RightShift needs the size changed too.
    std::array<Switch, std::size_t(MouseButton::Middle) + 1> buttons;
    std::array<Switch, std::size_t(Key::RightShift) + 1> keys;
    std::vector<Touch> touches;
    std::optional<int> pointerFinger;
    Vec2 pointer{}, wheel{};
    std::string text;
};

Global<InputState> state;

// Takes an unsigned char because std::tolower is undefined for negative values, which a plain char
// may hold.
int Lower(unsigned char letter) {
    return std::tolower(letter);
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const int only = name.size() == 1 ? Lower(name[0]) : 0;
    // Relies on the letters, and below the digits, standing in unbroken order in Key: "S" becomes
    // 's', 18 after 'a', and so Key::S.
    if (only >= 'a' && only <= 'z') return Key(int(Key::A) + only - 'a');
    if (only >= '0' && only <= '9') return Key(int(Key::Digit0) + only - '0');

    std::optional<Key> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Key>>([&](auto key) {
        // Both sides are lowered before comparing, so "escape" finds Escape. With no match the
        // result stays empty.
        if (std::ranges::equal(name, std::string_view(key.name), {}, Lower, Lower)) found = key.value;
    });
    return found;
}

Vec2 Input::PointerPosition() {
    return state->pointer;
}

Vec2 Input::Wheel() {
    return state->wheel;
}

std::span<const Touch> Input::Touches() {
    return state->touches;
}

bool Input::Down(MouseButton button) {
    // `changed` says that the button flipped in this frame, and `held` which way it went.
    return state->Of(button).changed && Held(button);
}

bool Input::Held(MouseButton button) {
    return state->Of(button).held;
}

bool Input::Up(MouseButton button) {
    return state->Of(button).changed && !Held(button);
}

bool Input::Down(Key key) {
    return state->Of(key).changed && Held(key);
}

bool Input::Held(Key key) {
    return state->Of(key).held;
}

bool Input::Up(Key key) {
    return state->Of(key).changed && !Held(key);
}

bool Input::Repeated(Key key) {
    return state->Of(key).struck;
}

const std::string& Input::TypedText() {
    return state->text;
}

void Input::Post(InputEvent event) {
    state->queue.push_back(std::move(event));
}

bool Input::HasQueuedEvents() {
    return !state->queue.empty();
}

void Input::BeginFrame() {
    state->ForgetLastFrame();
    // The event is popped after Take has used it, and the one that fills the frame is popped too.
    // With move, press, release queued, this frame takes the move and the press, and the next one
    // the release.
    for (bool full = false; !full && HasQueuedEvents(); state->queue.pop_front()) {
        full = std::visit([](const auto& event) { return state->Take(event); }, state->queue.front());
    }
}

}  // namespace redoubt
