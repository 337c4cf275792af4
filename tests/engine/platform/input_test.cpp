/*
 * Checks how posted events turn into state that is read frame by frame. The tests make an Engine,
 * post events through the static Input::Post and run frames to have them taken up before they ask
 * Input anything. The number of frames between a post and a check is therefore part of what is
 * tested.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace redoubt {
namespace {

constexpr MouseButton left = MouseButton::Left;

TEST(Input, ATapWithinOneFrameIsSeenPressedWhereItHappenedAndThenReleased) {
    Engine engine;
    Input::Post(PointerMoved{{10, 20}});
    Input::Post(ButtonChanged{left, true});
    Input::Post(ButtonChanged{left, false});
    // Has to wait its turn behind the release: the first frame takes the move to (10, 20) and the
    // press, the second the release, and the third this move. Taken up earlier, it would make the
    // tap seem to happen at (99, 99).
    Input::Post(PointerMoved{{99, 99}});

    engine.RunFrame();
    EXPECT_TRUE(Input::Down(left) && Input::Held(left) && !Input::Up(left));
    EXPECT_EQ(Input::PointerPosition(), (Vec2{10, 20}));
    engine.RunFrame();
    EXPECT_TRUE(!Input::Down(left) && !Input::Held(left) && Input::Up(left));
    EXPECT_EQ(Input::PointerPosition(), (Vec2{10, 20}));
    engine.RunFrame();
    EXPECT_FALSE(Input::Up(left));
    EXPECT_EQ(Input::PointerPosition(), (Vec2{99, 99}));
}

TEST(Input, OnlyTheFirstFingerIsThePointer) {
    Engine engine;
    const auto touch = [&](int id, float x, TouchPhase phase) {
        Input::Post(Touch{id, {x, 0}, phase});
        engine.RunFrame();
    };
    touch(7, 1, TouchPhase::Began);
    touch(8, 2, TouchPhase::Began);
    EXPECT_EQ(Input::Touches().size(), 2u);
    EXPECT_TRUE(Input::Held(left));

    // Finger 7 lifts at x = 3 and releases the button. Finger 8 is still down but does not inherit
    // the pointer, so its move to 4 leaves the pointer at 3 and the button up.
    touch(7, 3, TouchPhase::Ended);
    EXPECT_TRUE(Input::Up(left));
    touch(8, 4, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches().size(), 1u);
    EXPECT_FALSE(Input::Held(left));
    EXPECT_EQ(Input::PointerPosition().x, 3);
}

TEST(Input, AutoRepeatEditsTextButIsNoNewPress) {
    Engine engine;
    // No release is posted between the two presses, which is what makes the second a repeat: Down
    // is true for the first alone, Repeated for both.
    for (const bool first : {true, false}) {
        Input::Post(KeyChanged{Key::Escape, true});
        engine.RunFrame();
        EXPECT_EQ(Input::Down(Key::Escape), first);
        EXPECT_TRUE(Input::Repeated(Key::Escape));
    }
}

TEST(Input, EachButtonModifierAndWheelTurnIsHeardOnItsOwn) {
    Engine engine;
    Input::Post(WheelTurned{{0, -2}});
    Input::Post(ButtonChanged{MouseButton::Right, true});
    Input::Post(ButtonChanged{MouseButton::Middle, true});
    Input::Post(KeyChanged{Key::RightShift, true});
    engine.RunFrame();
    EXPECT_EQ(Input::Wheel(), (Vec2{0, -2}));
    // Two frames without events let the presses age: Held must last, while Down must have dropped.
    for (int frame = 0; frame < 2; ++frame) engine.RunFrame();
    EXPECT_TRUE(Input::Held(MouseButton::Right) && Input::Held(MouseButton::Middle) && Input::Held(Key::RightShift));
    EXPECT_FALSE(Input::Held(left) || Input::Held(Key::LeftShift) || Input::Down(MouseButton::Right));

    Input::Post(ButtonChanged{MouseButton::Right, false});
    engine.RunFrame();
    EXPECT_TRUE(Input::Up(MouseButton::Right) && Input::Held(MouseButton::Middle));
    EXPECT_FALSE(Input::Up(MouseButton::Middle) || Input::Held(MouseButton::Right));
    EXPECT_EQ(Input::Wheel(), (Vec2{}));
}

TEST(Input, NamesKeysInAnyCase) {
    EXPECT_EQ(KeyNamed("escape"), Key::Escape);
    EXPECT_EQ(KeyNamed("S"), Key::S);
    EXPECT_EQ(KeyNamed("7"), Key::Digit7);
    EXPECT_EQ(KeyNamed("F13"), std::nullopt);
}

}  // namespace
}  // namespace redoubt
