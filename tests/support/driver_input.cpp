/*
 * Turns a player's gestures into input events and runs frames until the engine has taken them. A
 * tap on a name, node or text goes through TapOneOf, which waits for a target that can be reached
 * and has come to rest, scrolling to it if need be, and only then presses at a point. Monkey mixes
 * these gestures at random, drawing on the driver's seed.
 */
#include <ranges>

#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls/scroll_rect.h"
#include "support/driver.h"
#include "support/sight.h"

namespace redoubt {
namespace {

/// A target that keeps moving is tapped all the same after this many seconds.
constexpr double LongestWaitForRest = 0.6;
constexpr double PauseBeforeRelease = 0.35;

/// Scrolls every list around the node to it, as far as the player could.
void ScrollTo(Node& node) {
    // Goes from the inside out, so a list within a list is scrolled before the one around it. A
    // list whose viewport already holds the node's centre stays put.
    for (Node* above = node.Parent(); above; above = above->Parent()) {
        auto* scroll = above->Get<ScrollRect>();
        const bool canScroll = scroll && scroll->IsActiveAndEnabled() && (scroll->horizontal || scroll->vertical);
        if (canScroll && !scroll->Viewport().WorldRect().Contains(RectOf(node).WorldRect().Center())) {
            scroll->ScrollIntoView(RectOf(node));
        }
    }
}

/// At the first that can be tapped; failing that, why the last cannot.
Aim AimAtOneOf(const std::vector<Node*>& nodes) {
    if (nodes.empty()) return {.obstacle = "it is not shown"};
    const Sight sight;
    for (const Node* node : nodes) {
        if (const Aim aim = sight.AimAt(*node); aim.point) return aim;
    }
    return sight.AimAt(*nodes.back());
}

}  // namespace

void Driver::Send(InputEvent event) {
    Input::Post(std::move(event));
    while (Input::HasQueuedEvents()) Step();
}

void Driver::MovePointer(Vec2 point) {
    Send(PointerMoved{point});
}

void Driver::SetButton(bool down, MouseButton button) {
    Send(ButtonChanged{button, down});
}

void Driver::Wheel(float notches) {
    Send(WheelTurned{{0, notches}});
}

void Driver::Type(std::string text) {
    Send(TextTyped{std::move(text)});
}

void Driver::TapAt(Vec2 point, MouseButton button) {
    // Only queued, so the move goes in ahead of the press. Press and release are sent one after
    // the other, with the frames between them that the press needs.
    Input::Post(PointerMoved{point});
    SetButton(true, button);
    SetButton(false, button);
}

void Driver::Tap(std::string_view name) {
    TapOneOf([name] { return Sight().Named(name); }, name);
}

void Driver::Tap(Node& node) {
    // Held through a Ref, because the node may be destroyed during the wait; the list is then
    // empty, and the tap fails as not shown.
    TapOneOf([target = Ref(node)] { return target ? std::vector{target.Get()} : std::vector<Node*>{}; }, node.Path());
}

void Driver::TapText(std::string_view text) {
    TapOneOf([text] { return Sight().Showing(text); }, fmt::format("\"{}\"", text));
}

void Driver::TapOneOf(const std::function<std::vector<Node*>()>& candidates, std::string_view what) {
    Aim aim;
    std::optional<double> reachableSince;
    const auto isReady = [&] {
        // Looked up anew at each check, as the game may replace its nodes while the driver waits.
        const std::vector<Node*> nodes = candidates();
        const std::optional<Vec2> before = std::exchange(aim, AimAtOneOf(nodes)).point;
        if (!aim.point) {
            if (!nodes.empty()) ScrollTo(*nodes.back());
            return false;
        }
        if (!reachableSince) reachableSince = Time::SinceStartup();
        // At rest means moved by less than half a pixel since the previous check, so at least one
        // frame passes before a tap. A target that first came within reach at 1.0 s and keeps
        // sliding is tapped just after 1.6 s.
        return (before && Distance(*before, *aim.point) < 0.5f) ||
               Time::SinceStartup() - *reachableSince > LongestWaitForRest;
    };
    WaitFor(isReady, Moment);
    // When the time runs out, a target that is in reach at the last check is tapped all the same;
    // only one out of reach fails.
    if (!aim.point) Fail("cannot tap {}: {}", what, aim.obstacle);
    TapAt(*aim.point);
}

bool Driver::CanTap(std::string_view name) const {
    return AimAtOneOf(FindAll(name)).point.has_value();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds, bool fling) {
    Input::Post(PointerMoved{from});
    SetButton(true);
    // At least one step, so a drag of 0 seconds still gets to its end. With 4 frames the pointer
    // goes to 0.25, 0.5, 0.75 and 1 of the way.
    const int frames = std::max(1, static_cast<int>(seconds / Engine::defaultFrameTime));
    for (int frame = 1; frame <= frames; ++frame)
        MovePointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    if (!fling) Wait(PauseBeforeRelease);
    SetButton(false);
}

void Driver::PressKey(std::string_view names) {
    std::vector<Key> keys;
    // All names are looked up before a key goes down, so a misspelt chord leaves no key held.
    for (const std::string& name : SplitText(names, '+')) {
        const std::optional<Key> key = KeyNamed(name);
        if (!key) Fail("there is no key \"{}\"", name);
        keys.push_back(*key);
    }
    for (Key key : keys) Send(KeyChanged{key, true});
    // "LeftControl+s" lets go of s first and of the modifier last.
    for (Key key : keys | std::views::reverse) Send(KeyChanged{key, false});
}

void Driver::Monkey(int actions) {
    constexpr std::array keys{"Escape", "Escape", "Enter", "Backspace"};
    constexpr std::array texts{"a", "Zq", "7", "-1", " ", "한글", "<b>", "{0}"};
    const auto anywhere = [this] {
        // Braces evaluate their elements from left to right, so one seed gives the same x and y
        // whatever the compiler.
        return static_cast<Vec2>(Screen::Size()) * Vec2{monkeyRandom.Value(), monkeyRandom.Value()};
    };
    for (; actions > 0; --actions) {
        // A player who quits starts the game again.
        if (Application::IsQuitRequested()) Restart();
        // The limits below add up: under 55 a control, to 79 any point, to 88 a fling, to 92 the
        // wheel, to 97 a key, and text above that. The generator belongs to the driver, so a
        // restart of the game does not begin its sequence again.
        const int roll = monkeyRandom.Range(0, 100);
        const Vec2 point = anywhere();
        if (roll < 55) {
            const std::vector<Vec2> controls = Sight().TapPoints();
            TapAt(controls.empty() ? point : monkeyRandom.Pick(controls));
        } else if (roll < 80) {
            TapAt(point);
        } else if (roll < 89) {
            Drag(point, anywhere(), 0.1, true);
        } else if (roll < 93) {
            Wheel(monkeyRandom.Range(-3.f, 3.f));
        } else if (roll < 98) {
            PressKey(monkeyRandom.Pick(keys));
        } else {
            Type(monkeyRandom.Pick(texts));
        }
        // Mostly too quick for an animation to end, which is when things break.
        Step(monkeyRandom.Range(0, 30));
    }
}

}  // namespace redoubt
