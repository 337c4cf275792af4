#include "engine/core/task.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

struct Worker : Component {
    Task<int> Answer(double seconds) {
        co_await Delay(seconds);
        co_return ++calls + 41;
    }

    Task<> DestroySelf(std::shared_ptr<int> progress) {
        co_await NextFrame();
        GetNode().Destroy();
        *progress = 1;
        co_await NextFrame();
        *progress = 2;
    }

    int calls = 0;
};

Task<> Record(Task<int> task, std::shared_ptr<int> result) {
    *result = co_await task;
}

Task<int> Throwing(Wait wait) {
    co_await wait;
    Fail("broken");
}

Task<int> After(Wait wait, int value) {
    co_await wait;
    co_return value;
}

class Tasks : public testing::Test {
protected:
    Tasks() {
        ListenForUnhandled([this](std::exception_ptr error) { errors.push_back(MessageOf(error)); });
    }

    std::vector<std::string> errors;
    Engine engine;
    Worker& worker = Scenes::Active().AddChild().Add<Worker>();
    std::shared_ptr<int> result = std::make_shared<int>();
};

TEST_F(Tasks, HandsItsValueToItsAwaiterInTheFrameThatTheDelayEnds) {
    Record(worker.Answer(1), result).Forget();
    engine.RunFor(59.0 / 60);
    EXPECT_EQ(*result, 0);
    engine.RunFrame();
    EXPECT_EQ(*result, 42);
}

TEST_F(Tasks, EndsSilentlyWithItsOwnerAndTakesItsAwaitersAlong) {
    const Task<> outer = Record(worker.Answer(1), result);
    worker.DestroySelf(result).Forget();
    engine.RunFor(2);
    EXPECT_EQ(*result, 1);
    EXPECT_TRUE(outer.IsCancelled());
    EXPECT_EQ(result.use_count(), 1) << "both coroutine frames are freed";
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(Tasks, LogsAnErrorOnlyIfNobodyHandlesIt) {
    const auto handle = [](Task<int> task, std::shared_ptr<int> caught) -> Task<> {
        try {
            co_await task;
        } catch (const std::runtime_error&) {
            ++*caught;
        }
    };
    handle(Throwing(NextFrame()), result).Forget();
    handle(After(WaitUntil([]() -> bool { Fail("in the condition"); }), 0), result).Forget();
    Record(Throwing(NextFrame()), result).Forget();
    engine.RunFor(0.1);
    EXPECT_EQ(*result, 2);
    EXPECT_THAT(errors, ElementsAre("broken"));
}

TEST_F(Tasks, ACancelledSourceEndsOldWaitsButNotNewOnes) {
    CancellationSource source;
    const auto survive = [](Task<int> task) -> Task<bool> { co_return co_await task.SuppressCancellation(); };
    const Task<bool> before = survive(After(Delay(1, source.Token()), 1));
    source.Cancel();
    const Task<int> after = After(Delay(1, source.Token()), 2);
    engine.RunFor(1);
    EXPECT_FALSE(before.Result());
    EXPECT_EQ(after.Result(), 2);
}

TEST_F(Tasks, WhenAllWaitsForTheLastCompletionSource) {
    const TaskCompletionSource<> first, second;
    const Task<> all = WhenAll({first.GetTask(), second.GetTask()});
    second.SetResult();
    EXPECT_FALSE(all.IsDone());
    first.SetResult();
    EXPECT_TRUE(all.IsDone());
}

TEST(Shutdown, FreesTasksThatWouldWaitForEver) {
    const auto held = std::make_shared<int>();
    {
        const Engine engine;
        Record(TaskCompletionSource<int>().GetTask(), held).Forget();
        Record(After(Delay(1e9), 0), held).Forget();
    }
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace redoubt
