/*
 * Checks how coroutine tasks live on the engine's frames: how values, errors and cancellations
 * reach an awaiter, and how SerialJob queues its runs. Delays and frame waits move on when the
 * engine runs, whereas a TaskCompletionSource resumes its awaiter within the call that completes
 * it. The fixture gathers errors that nobody handled. Its shared `result` serves twice: the value
 * shows how far a coroutine came, and the use count shows whether coroutine frames holding copies
 * have been freed.
 */
#include "engine/core/task.h"

#include <gmock/gmock.h>
#include <deque>

#include "engine/core/log.h"
#include "engine/core/serial_job.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

struct Worker : Component {
    // Touches a member after the wait, so it must not be resumed once the worker is gone.
    Task<int> Answer(double seconds) {
        co_await Delay(seconds);
        co_return ++calls + 41;
    }

    Task<> DestroySelf(std::shared_ptr<int> progress) {
        co_await NextFrame();
        GetNode().Destroy();
        *progress = 1;
        // The worker has been destroyed by now, so this wait never returns and `progress` stays at
        // 1.
        co_await NextFrame();
        *progress = 2;
    }

    int calls = 0;
};

Task<> Record(Task<int> task, std::shared_ptr<int> result) {
    *result = co_await task;
}

// Waits before it throws, so the error arises in a later frame and not while the caller is still
// setting up.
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

    // Declared before the engine, so that it is still there for errors reported while the engine
    // shuts down.
    std::vector<std::string> errors;
    Engine engine;
    Worker& worker = Scenes::Active().AddChild().Add<Worker>();
    std::shared_ptr<int> result = std::make_shared<int>();
};

TEST_F(Tasks, HandsItsValueToItsAwaiterInTheFrameThatTheDelayEnds) {
    Record(worker.Answer(1), result).Forget();
    // Runs 59 frames of a sixtieth, one short of the delay's second. The next frame ends the
    // delay, and the value has to pass through both coroutines within it.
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
    // Record and DestroySelf each held a copy in their frames. One reference left, the fixture's
    // own, means that both frames are gone, although `outer` is still in hand.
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
    // An error thrown by the condition reaches the awaiter just like one thrown by the task.
    handle(After(WaitUntil([]() -> bool { Fail("in the condition"); }), 0), result).Forget();
    // Record catches nothing and is itself forgotten, so this error alone ends up in `errors`; the
    // two before it were caught and counted.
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
    // Takes its token after the Cancel, and so belongs to a fresh round of the same source and
    // runs its full second.
    const Task<int> after = After(Delay(1, source.Token()), 2);
    engine.RunFor(1);
    // SuppressCancellation turns the cancellation into false instead of letting it end the awaiter
    // as well.
    EXPECT_FALSE(before.Result());
    EXPECT_EQ(after.Result(), 2);
}

TEST_F(Tasks, WhenAllWaitsForTheLastCompletionSource) {
    const TaskCompletionSource<> first, second;
    const Task<> all = WhenAll({first.GetTask(), second.GetTask()});
    // Completed out of order and without a single frame, to show that the last one counts,
    // whichever it is.
    second.SetResult();
    EXPECT_FALSE(all.IsDone());
    first.SetResult();
    EXPECT_TRUE(all.IsDone());
}

Task<int> Answered(TaskCompletionSource<int> answer) {
    co_return co_await answer.GetTask();
}

TEST_F(Tasks, ASerialJobRunsOnceMoreAfterARunForTheAsksThatCameMeanwhile) {
    std::deque<TaskCompletionSource<int>> runs;
    // Each run gets a source of its own, by which the test ends it by hand. Answered receives a
    // copy, so the copies have to share one state for runs[i] to reach it.
    SerialJob<int> job([&runs] { return Answered(runs.emplace_back()); });
    const Task<int> first = job.Run();
    const Task<int> second = job.Run();
    const Task<int> third = job.Run();
    EXPECT_EQ(runs.size(), 1u) << "no run starts before the last has ended";

    runs[0].SetResult(1);
    EXPECT_EQ(first.Result(), 1);
    ASSERT_EQ(runs.size(), 2u) << "the asks that came meanwhile share one run";
    EXPECT_FALSE(second.IsDone());
    // Asked while the second run is already under way, so it cannot share that run and has to wait
    // for a third.
    const Task<int> fourth = job.Run();
    runs[1].SetException(std::make_exception_ptr(std::runtime_error("refused")));
    EXPECT_THROW(second.Result(), std::runtime_error);
    EXPECT_THROW(third.Result(), std::runtime_error);

    ASSERT_EQ(runs.size(), 3u) << "a failed run is followed all the same";
    EXPECT_TRUE(job.IsBusy());
    runs[2].SetResult(3);
    EXPECT_EQ(fourth.Result(), 3);
    EXPECT_FALSE(job.IsBusy());
    const Task<int> fifth = job.Run();
    EXPECT_EQ(runs.size(), 4u) << "an ask with nothing running starts at once";
    runs[3].SetResult(4);
    EXPECT_EQ(fifth.Result(), 4);
    // The refusal went to the tasks of the two asks, so it does not count as unhandled.
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(Tasks, ASerialJobWhoseRunIsCancelledCancelsItsAsksAndRunsAgain) {
    std::deque<TaskCompletionSource<int>> runs;
    SerialJob<int> job([&runs] { return Answered(runs.emplace_back()); });
    const Task<int> cut = job.Run();
    const Task<int> waiting = job.Run();
    runs[0].Cancel();
    EXPECT_TRUE(cut.IsCancelled());
    ASSERT_EQ(runs.size(), 2u) << "the asks that came meanwhile still have their run";
    runs[1].SetResult(2);
    EXPECT_EQ(waiting.Result(), 2);
    EXPECT_FALSE(job.IsBusy());
    EXPECT_THAT(errors, ElementsAre());
}

TEST(Shutdown, FreesTasksThatWouldWaitForEver) {
    const auto held = std::make_shared<int>();
    {
        const Engine engine;
        // The source is a temporary that is gone after this line, so nothing can ever complete the
        // task. Like the very long delay below, it can be freed only by the end of the engine.
        Record(TaskCompletionSource<int>().GetTask(), held).Forget();
        Record(After(Delay(1e9), 0), held).Forget();
    }
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace redoubt
