/*
 * Checks that a scale animation takes its start value at once and ends on its target, and that a
 * text binding copes with the destruction of its label.
 */
#include "framework/utils/view_shortcuts.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/observable.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "framework/common/encrypt_int.h"

namespace redoubt {
namespace {

using namespace StaticUtils;

TEST(ViewShortcuts, AScaleJumpsToItsStartAndNeedsNoCallback) {
    Engine engine;
    Node& node = Scenes::Active().AddChild();
    ScaleSceneObject(node, 3, 5, 1, Ease::Linear);
    EXPECT_EQ(node.LocalScale().x, 3);
    engine.RunFor(1.1);
    EXPECT_EQ(node.LocalScale().y, 5);
}

TEST(ViewShortcuts, ABindingMayOutliveItsWidget) {
    Engine engine;
    Observable<EncryptInt> gold{7};
    Text& label = Scenes::Active().AddChild().Add<Text>();
    const Subscription binding = SubscribeToText(gold, label);
    EXPECT_EQ(label.GetText(), "7");
    label.GetNode().Destroy();
    engine.RunFrame();
    // The label is gone after that frame, but the subscription still lives, so Set notifies it; an
    // unhandled error from there fails the test.
    ListenForUnhandled([](std::exception_ptr error) { ADD_FAILURE() << MessageOf(error); });
    gold.Set(8);
}

}  // namespace
}  // namespace redoubt
