/*
 * Tests small helpers that share no state with each other: the scene singleton, masked numbers,
 * cooldowns, dictionary and random extensions, the state machine, cancellable delays and nested
 * errors. Those that need a scene, time or random numbers create an Engine first and advance it by
 * hand, so frames and seconds pass only when a test says so.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "framework/common/cooldown.h"
#include "framework/common/dictionary_extensions.h"
#include "framework/common/encrypt_int.h"
#include "framework/common/fsm.h"
#include "framework/common/random_extensions.h"
#include "framework/common/scene_singleton.h"
#include "framework/common/time_controller.h"
#include "framework/utils/application.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

class Referee : public SceneSingleton<Referee> {};

// The doubled parentheses make decltype give the type of an lvalue, so this asks whether outside
// code could assign to instance.
static_assert(!std::is_assignable_v<decltype((Referee::instance)), Ref<Referee>>, "only the base registers");

TEST(SceneSingleton, RefusesASecondUntilTheFirstIsDestroyed) {
    Engine engine;
    std::vector<std::string> errors;
    // The refusal does not come out of Add as an exception; it reaches this listener, and the
    // first instance stays registered.
    ListenForUnhandled([&](std::exception_ptr error) { errors.push_back(MessageOf(error)); });
    Referee& first = Scenes::Active().AddChild().Add<Referee>();
    Scenes::Active().AddChild().Add<Referee>();
    EXPECT_THAT(errors, ElementsAre("there are more than 1 instance of type Referee"));
    EXPECT_EQ(Referee::instance.Get(), &first);

    first.GetNode().Destroy();
    engine.RunFrame();
    // The refused second one does not move up when the first is gone; only a newly added one
    // registers.
    EXPECT_FALSE(Referee::instance);
    Referee& next = Scenes::Active().AddChild().Add<Referee>();
    EXPECT_EQ(Referee::instance.Get(), &next);
}

TEST(EncryptInt, HidesItsValueButOrdersByIt) {
    // Stops one short of the maximum because plain + 1 below must not overflow.
    for (const int plain : {INT32_MIN, -1, 0, INT32_MAX - 1}) {
        const EncryptInt masked = plain;
        EXPECT_NE(masked.encryptValue, plain);
        EXPECT_EQ(masked, plain);
        EXPECT_EQ(masked.CompareTo(EncryptInt(plain + 1)), -1);
    }
    // Default construction is not the same as a masked zero: it does not compare equal to 0.
    EXPECT_NE(EncryptLong(), 0);
    EXPECT_EQ(CompositeFormat("{0:N0}", EncryptLong(-4200)), "-4,200");
}

TEST(Cooldown, IsNearlyCompleteInItsLastTenthOrTwoSeconds) {
    struct Case {
        double duration, elapsed, progress;
        bool near, finished;
    };
    // The lesser of the two margins counts. For 10 seconds it is 1, so 9 elapsed is near; for 60
    // it is 2 and not 6, so 3 remaining is not. A duration of zero is complete from the start, and
    // progress never passes 1.
    for (const Case& c : {Case{10, 0, 0, false, false},
                          {10, 9, 0.9, true, false},
                          {10, 10.5, 1, true, true},
                          {60, 57, 0.95, false, false},
                          {0, 0, 1, true, true}}) {
        Cooldown cooldown(c.duration);
        cooldown.ReduceCooldown(c.elapsed);
        EXPECT_DOUBLE_EQ(cooldown.Progress(), c.progress);
        EXPECT_EQ(cooldown.IsNearComplete(), c.near);
        EXPECT_EQ(cooldown.IsFinished(), c.finished);
    }
}

TEST(Cooldown, FollowsTheBattlesSpeedAndPause) {
    Engine engine;
    engine.RunFrame(0.0625);
    // Kept across both rounds: at double speed the frame takes off 0.125, and at scale 0 nothing
    // more, so 0.875 holds twice. These fractions are exact in binary, which allows the plain
    // comparison.
    Cooldown cooldown(1);
    for (const float scale : {2.F, 0.F}) {
        TimeController::SetTimeScale(scale);
        cooldown.ReduceCooldownDefaultForGameplay();
        EXPECT_EQ(cooldown.remain, 0.875);
    }
}

TEST(DictionaryExtensions, AMissingNumberStartsAtZero) {
    using namespace DictionaryExtensions;
    OrderedMap<char, int> map;
    // The missing entry counts as 0, and the greater of 0 and -5 is stored.
    AddOrSetMax(map, 'z', -5);
    AddOrUpdate(map, 'b', INT32_MAX);
    // The sum wraps around to INT32_MIN.
    AddOrUpdate(map, 'b', 1);
    // Stores the default it returns, which is why the next call gives 3 and not 4.
    EXPECT_EQ(GetOrDefault(map, 'c', 3), 3);
    EXPECT_EQ(GetOrDefault(map, 'c', 4), 3);
    EXPECT_THAT(map, ElementsAre(std::pair('z', 0), std::pair('b', INT32_MIN), std::pair('c', 3)));
}

TEST(RandomElementByWeight, DrawsInProportionAndNeverAZeroWeight) {
    Engine engine;
    using IEnumerableExtensions::RandomElementByWeight;
    const std::vector<float> weights{0, 1, 0, 3, 0};
    std::vector<int> draws(weights.size());
    // The function returns a pointer into the list, so subtracting its start gives the index.
    for (int i = 0; i < 4000; ++i) ++draws[RandomElementByWeight(weights, std::identity()) - weights.data()];
    EXPECT_EQ(draws[1] + draws[3], 4000);
    // One part in four of 4000 draws is 1000; the margin is over four standard deviations.
    EXPECT_NEAR(draws[1], 1000, 120);
    EXPECT_EQ(RandomElementByWeight(weights, [](float) { return 0; }), nullptr);
}

struct LoggingState : FSM_State {
    LoggingState(std::string& log, std::string name) : log(log), name(std::move(name)) {}
    void OnBegin() override {
        // Hands over before logging, so the log shows that the nested change has already run when
        // this call continues.
        if (next) fsm->ChangeState(next);
        log += " begun " + name;
    }
    void OnUpdate() override { log += " update " + name; }
    void OnExit() override { log += " exit " + name; }

    std::string& log;
    std::string name;
    std::shared_ptr<FSM_State> next;
};

TEST(FSM, AStateMayHandOverWhileItBegins) {
    // Declared before the engine so that it is destroyed after it, since the states write to it by
    // reference.
    std::string log;
    Engine engine;
    FSM& machine = Scenes::Active().AddChild().Add<FSM>();
    engine.RunFrame();
    auto first = std::make_shared<LoggingState>(log, "a");
    first->next = std::make_shared<LoggingState>(log, "b");
    machine.ChangeState(std::move(first));
    engine.RunFrame();
    // "a" is left and "b" begun inside the beginning of "a", so its own entry comes third, and
    // only "b" gets the update.
    EXPECT_EQ(log, " exit a begun b begun a update b");
}

TEST(DelayNonBreak, EndsNormallyWhenCancelled) {
    Engine engine;
    CancellationSource source;
    const Task<> cut = StaticUtils::DelayNonBreak(1, source.Token());
    const Task<> full = StaticUtils::DelayNonBreak(1);
    source.Cancel();
    engine.RunFor(0.9);
    // Cancelling ends the wait early as a normal completion, so whoever awaits it simply goes on.
    EXPECT_TRUE(cut.IsDone() && !cut.IsCancelled());
    EXPECT_FALSE(full.IsDone());
    engine.RunFor(0.2);
    EXPECT_TRUE(full.IsDone());
}

TEST(AggregateException, ReadsAsOneFlatList) {
    const auto error = [](const char* message) { return std::make_exception_ptr(std::runtime_error(message)); };
    // The inner list is unfolded in place and the numbering runs on across the levels, starting
    // from 1.
    const AggregateException nested({std::make_exception_ptr(AggregateException({error("a")})), error("b")});
    EXPECT_EQ(StaticUtils::AggregateExceptionToString(nested), "exception 1=a exception 2=b");
}

}  // namespace
}  // namespace redoubt
