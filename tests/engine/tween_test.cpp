/*
 * Plays tweens on one node of the active scene by running the engine for set stretches of time and
 * then checking the node's x or a count of callbacks. XAfter moves the clock on before it reads,
 * so the waits within a test add up and their order matters.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace redoubt {
namespace {

class Tweens : public testing::Test {
protected:
    Tween MoveTo(float x, float duration) { return TweenLocalMove(*node, {x, 0}, duration).SetEase(Ease::Linear); }
    float XAfter(double seconds) {
        engine.RunFor(seconds);
        return node->LocalPosition().x;
    }

    Engine engine;
    Ref<Node> node = Scenes::Active().AddChild();
    int calls = 0;
};

TEST_F(Tweens, AYoyoGoesThereAndBackAtItsOwnSpeed) {
    const Tween tween = MoveTo(10, 2).SetLoops(2, LoopType::Yoyo).SetTimeScale(2).OnStepComplete([&] { ++calls; });
    EXPECT_NEAR(XAfter(0.5), 5, 1e-3);
    // At double speed 1.25 s count as 2.5: the 2 s way out is done and a quarter of the way back,
    // so 10 - 2.5.
    EXPECT_NEAR(XAfter(0.75), 7.5, 1e-3);
    EXPECT_EQ(XAfter(0.75), 0);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweens, EachStepOfASequenceStartsWhereTheLastEndedAndLoopsRepeatIt) {
    Sequence(*node)
        .Append(MoveTo(10, 1))
        .AppendCallback([&] { ++calls; })
        .AppendInterval(1)
        .Append(MoveTo(20, 1))
        .SetLoops(2);
    for (int loop = 1; loop <= 2; ++loop) {
        EXPECT_NEAR(XAfter(0.5), 5, 1e-3);
        EXPECT_NEAR(XAfter(2), 15, 1e-3);
        EXPECT_EQ(calls, loop);
        // Finishes the 3 s loop (0.5 + 2 + 0.5), so that the next pass starts at x = 0 again.
        engine.RunFor(0.5);
    }
    EXPECT_EQ(XAfter(1), 20);
}

TEST_F(Tweens, ACallbackMayKillItsTweenAndDestroyItsTarget) {
    MoveTo(1, 5).OnComplete([&] { calls += 100; });
    MoveTo(3, 0).OnComplete([&] {
        ++calls;
        KillTweens(*node);
        MoveTo(9, 1).OnComplete([&] { calls += 100; });
        node->Destroy();
    });
    // Outlasts both the killed 5 s tween and the 1 s one begun inside the callback; either would
    // add 100.
    engine.RunFor(6);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace redoubt
