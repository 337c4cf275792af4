/*
 * Checks the life of nodes and components: the order of their callbacks, destruction, scene
 * changes, errors during creation and the arithmetic of transforms. Recorders write each callback
 * as a line into the fixture's event list. A test causes something, runs frames, and compares the
 * list, mostly through Take, which also empties it for the next step.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

struct Recorder : Component {
    explicit Recorder(Events& events) : events(events) {}

    void Note(std::string_view step) { events.push_back(fmt::format("{} {}", label, step)); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Events& events;
    std::string label = "unwired";
};

class Scene : public testing::Test {
protected:
    Template Recording(std::string label) {
        // The label is set after Add has returned, so "a awake" instead of "unwired awake" shows
        // that Awake waits until the template has finished wiring the node.
        return [this, label](Node& node) { node.Add<Recorder>(events).label = label; };
    }
    Events Take() { return std::exchange(events, {}); }

    // Stands before the engine and is therefore destroyed after it: recorders hold a reference to
    // this list and may still write while the engine shuts down.
    Events events;
    Engine engine;
};

TEST_F(Scene, AComponentWakesWiredStartsOnceAndRestsWhileHidden) {
    Node& node = Instantiate(Recording("a"), Scenes::Active());
    EXPECT_THAT(Take(), ElementsAre("a awake", "a enable"));
    // Hidden before its first frame, the component has not started yet. Start has to wait for the
    // first frame in which the node is active, and must not come again when the node is shown a
    // second time.
    node.SetActive(false);
    engine.RunFrame();
    EXPECT_THAT(Take(), ElementsAre("a disable"));
    for (bool active : {true, false, true}) {
        node.SetActive(active);
        engine.RunFrame();
    }
    EXPECT_THAT(Take(), ElementsAre("a enable", "a start", "a update", "a disable", "a enable", "a update"));
}

TEST_F(Scene, ANodeDestroyedInItsOwnHandlerLastsUntilTheFramesEnd) {
    Signal<> tapped;
    const Ref<Node> node = Scenes::Active().AddChild();
    const Ref<Node> child = Instantiate(Recording("a"), *node);
    // The handler destroys the node that owns the subscription and then that node's parent, while
    // the signal is still calling it.
    child->Subscribe(tapped, [&] {
        child->Destroy();
        node->Destroy();
    });
    tapped.Emit();
    EXPECT_TRUE(child);
    // The scene lets go of the node at once, though the object itself lasts until the frame ends.
    EXPECT_EQ(Scenes::Active().ChildCount(), 0);

    engine.RunFrame();
    // The child was destroyed directly and again through its parent, yet hears of it once.
    EXPECT_EQ(std::ranges::count(events, "a destroy"), 1);
    EXPECT_FALSE(tapped.HasListeners());
    EXPECT_THROW(child->SetActive(true), std::runtime_error);
}

TEST_F(Scene, TheOldSceneIsGoneBeforeTheNextWakesButKeptNodesStay) {
    Scenes::Register("first", Recording("first"));
    Scenes::Register("second", Recording("second"));
    Scenes::Load("first");
    engine.RunFrame();
    const Ref<Node> kept = Scenes::Active().AddChild();
    Scenes::KeepAlive(*kept);

    Take();
    // Load merely asks for the change, which comes within the next frame: the old scene has its
    // last update, is torn down, and the new one wakes and starts in that same frame.
    Scenes::Load("second");
    engine.RunFrame();
    EXPECT_THAT(Take(), ElementsAre("first update", "first disable", "first destroy", "second awake", "second enable",
                                    "second start"));
    EXPECT_TRUE(kept);
    // An unknown name fails in the call itself, not in a later frame.
    EXPECT_THROW(Scenes::Load("third"), std::runtime_error);
}

TEST_F(Scene, AThrowingCreationStepIsReportedAndTheRestGoesOn) {
    struct Faulty : Component {
        void Awake() override { Fail("no"); }
    };
    ListenForUnhandled([this](std::exception_ptr error) { events.push_back(MessageOf(error)); });
    Instantiate(
        [this](Node& node) {
            // Added before the recorder, so that its failure would stop the recorder from waking
            // if errors were not caught one by one.
            node.Add<Faulty>();
            Recording("a")(node);
        },
        Scenes::Active());
    EXPECT_THAT(events, ElementsAre("no", "a awake", "a enable"));
}

TEST_F(Scene, TransformsComposeAndSurviveAChangeOfParent) {
    Node& arm = Scenes::Active().AddChild();
    Node& hand = arm.AddChild();
    hand.SetLocalPosition({1, 0});
    EXPECT_EQ(hand.Position(), (Vec2{1, 0}));
    arm.SetLocalPosition({10, 0});
    arm.SetLocalRotation(90);
    arm.SetLocalScale(2);
    // Scale comes first, then rotation, then position: (1, 0) becomes (2, 0), then (0, 2), then
    // (10, 2).
    EXPECT_NEAR(Distance(hand.Position(), {10, 2}), 0, 1e-5);

    hand.SetParent(Scenes::Active());
    // The hand keeps its scale and rotation in the world as well as its place, so its own point
    // (1, 0) is again (0, 2) away, at (10, 4).
    EXPECT_NEAR(Distance(hand.WorldTransform().Point({1, 0}), {10, 4}), 0, 1e-5);
}

}  // namespace
}  // namespace redoubt
