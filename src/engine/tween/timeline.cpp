/*
 * Puts a tween or sequence at a point of its time. `Seek` takes off the delay, plays out each loop
 * end that was crossed and shows the rest through `Show`, which applies the eased value and seeks
 * the children in turn. Callbacks may kill the timeline, so `IsAlive` is asked again after them.
 */
#include "engine/tween/timeline.h"

#include <limits>
#include <ranges>

namespace redoubt::detail {
namespace {

/// Float durations that add up to a whole number of frames must end on that frame.
constexpr double rounding = 1e-5;

}  // namespace

double Timeline::TotalDuration() const {
    // The delay counts once: 1 + 2 * 3 = 7 for three loops of 2 seconds.
    return loops == Tween::forever ? std::numeric_limits<double>::infinity() : delay + double{duration} * loops;
}

int Timeline::LoopsDoneAt(double time) const {
    // Keeps a timeline of no duration from counting as done before its first seek.
    if (time == notBegun) return 0;
    if (duration <= 0) return std::max(loops, 0);
    const int done = static_cast<int>((time + rounding) / duration);
    return loops == Tween::forever ? done : std::min(done, loops);
}

void Timeline::Seek(double time) {
    if (!IsAlive()) return;
    if (time + rounding < delay) return Rewind();

    const double next = std::max(0.0, std::min(time, TotalDuration()) - delay);
    if (next == position) return;
    // Runs once, after the delay and before anything is applied, so start values can be read here.
    if (const auto once = std::exchange(begin, nullptr)) once();

    const int doneBefore = LoopsDoneAt(std::exchange(position, next));
    const int done = LoopsDoneAt(next);
    const bool finished = done == loops;
    // A long frame may cross several loops; each still shows its end and reports its step.
    for (int loop = doneBefore; loop < done && IsAlive(); ++loop) {
        Show(loop, duration);
        if (onStepComplete && IsAlive()) onStepComplete();
        // The last loop is not rewound, so its end state stays.
        if (loopType == LoopType::Restart && loop + 1 != loops) {
            for (const Child& child : children | std::views::reverse) child.timeline->Rewind();
            shownTime = 0;
        }
    }
    if (!finished && IsAlive()) Show(done, std::max(0.0, next - double{duration} * done));
    if (onUpdate && IsAlive()) onUpdate();

    if (finished && doneBefore < done && IsAlive()) {
        // Set before the callback, which therefore finds the tween inactive. A nested timeline
        // stays alive, since its sequence may seek it again.
        killed = !nested;
        if (onComplete) onComplete();
    }
}

void Timeline::Show(int loop, double timeInLoop) {
    const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    // In the second loop of a Yoyo of 2 seconds, 0.5 seconds in shows the time 1.5.
    const double time = backward ? duration - timeInLoop : timeInLoop;
    if (apply) apply(Eased(ease, duration > 0 ? static_cast<float>(time / duration) : backward ? 0.f : 1.f));

    // Where two children change one thing, the one that is nearer the present has the last word.
    const bool rewinding = time < std::exchange(shownTime, time);
    for (std::size_t i = 0; i < children.size() && IsAlive(); ++i) {
        // A copy, so the child outlives a callback that changes `children`.
        const Child child = children[rewinding ? children.size() - 1 - i : i];
        // Before the child's start this is negative, which rewinds the child if it had begun.
        child.timeline->Seek(time - child.start);
    }
}

void Timeline::Rewind() {
    // What has not begun has applied nothing that needs undoing.
    if (std::exchange(position, notBegun) == notBegun || !IsAlive()) return;
    if (apply) apply(0);
    for (const Child& child : children | std::views::reverse) child.timeline->Rewind();
    shownTime = 0;
}

}  // namespace redoubt::detail
