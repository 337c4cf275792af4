/*
 * Holds the running timelines and the handles that configure them. Making a `Tween` puts its
 * timeline into `playing`, and `AdvanceTweens` moves it on by the frame's time and drops it once
 * it is dead. Adding a tween to a `Sequence` marks it as nested: it leaves the list and is from
 * then on owned and sought by the sequence. Killing only sets a flag, so it can happen inside a
 * callback.
 */
#include "engine/tween/tween.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/tween/timeline.h"

namespace redoubt {
namespace {

using detail::Timeline;

Global<std::vector<std::shared_ptr<Timeline>>> playing;

template <class Field, class Value>
void Configure(const std::shared_ptr<Timeline>& timeline, Field Timeline::* field, Value value) {
    // A handle without a timeline ignores its settings.
    if (timeline) (*timeline).*field = std::move(value);
}

/// A tween whose callback throws ends there, rather than throwing again each frame.
void SeekGuarded(std::shared_ptr<Timeline> timeline, double time) {
    // `timeline` is passed by value, so it stays alive even if the callback makes tweens and
    // `playing` moves its elements.
    try {
        timeline->Seek(time);
    } catch (...) {
        timeline->killed = true;
        ReportUnhandled(std::current_exception());
    }
}

void KillWithin(Timeline& timeline, const Object& target) {
    if (timeline.target == &target) timeline.killed = true;
    // Nested timelines are dropped from `playing`, so they are reached through their parents. A
    // sequence about another target lives on without the killed child.
    for (const auto& child : timeline.children) KillWithin(*child.timeline, target);
}

}  // namespace

Tween::Tween(Object& target, float duration, std::function<void(float)> apply, std::function<void()> begin)
    : timeline(playing->emplace_back(std::make_shared<Timeline>())) {
    timeline->target = target;
    timeline->duration = std::max(duration, 0.f);
    timeline->apply = std::move(apply);
    timeline->begin = std::move(begin);
}

Tween& Tween::SetEase(Ease ease) {
    Configure(timeline, &Timeline::ease, ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    Configure(timeline, &Timeline::delay, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    // A negative count means for ever, and 0 becomes 1.
    Configure(timeline, &Timeline::loops, count < 0 ? forever : std::max(count, 1));
    Configure(timeline, &Timeline::loopType, type);
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    // Only `AdvanceTweens` uses the scale, and it skips nested timelines, so a sequence's own
    // scale governs its children.
    Configure(timeline, &Timeline::timeScale, scale);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    Configure(timeline, &Timeline::onComplete, std::move(callback));
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    Configure(timeline, &Timeline::onStepComplete, std::move(callback));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    Configure(timeline, &Timeline::onUpdate, std::move(callback));
    return *this;
}

void Tween::Kill() {
    // The target stays as it was last shown, and `onComplete` is not called.
    Configure(timeline, &Timeline::killed, true);
}

void Tween::Complete() {
    if (!IsActive()) return;
    // Without an end there is nothing to seek to.
    if (timeline->loops == forever) return Kill();
    // Shows the end state and fires the callbacks that are still due on the way.
    SeekGuarded(timeline, timeline->TotalDuration());
}

bool Tween::IsActive() const {
    return timeline && timeline->IsAlive();
}

Wait Tween::Completion() const {
    // The copy shares the timeline, so waiting works even after the caller's handle is gone.
    return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence(Object& target) : Tween(target, 0, nullptr) {}

Sequence& Sequence::Append(const Tween& tween) {
    // Kept for `Join`: after appending 2 seconds and joining 3, both start at 0, the sequence
    // lasts 3 and the next append starts at 3.
    timeline->lastAppendedAt = timeline->duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Insert(timeline->lastAppendedAt, tween);
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (!tween.timeline) return *this;
    // Its total duration is infinite, and so would be the sequence's.
    if (tween.timeline->loops == forever) Fail("a tween that loops for ever cannot be part of a sequence");
    tween.timeline->nested = true;
    timeline->children.push_back({time, tween.timeline});
    // The child's length is read now, so its delay and loops must be set before it is added.
    timeline->duration = std::max(timeline->duration, time + static_cast<float>(tween.timeline->TotalDuration()));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The pause counts as the last thing appended: after 2 seconds, a pause of 1 sets
    // `lastAppendedAt` to 2 and the duration to 3, and a `Join` would start with the pause.
    timeline->lastAppendedAt = std::exchange(timeline->duration, timeline->duration + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Takes no time, so what is appended next starts at the same moment. The sequence's target
    // must still exist.
    return Append(DelayedCall(*timeline->target, 0, std::move(callback)));
}

Tween TweenMove(Node& node, Vec2 worldPosition, float duration) {
    return TweenTo(
        node, [&] { return node.Position(); }, [&](Vec2 at) { node.SetPosition(at); }, worldPosition, duration);
}

Tween TweenMoveY(Node& node, float worldY, float duration) {
    // X is read again at each step, so something else may move the node sideways meanwhile.
    const auto set = [&](float y) { node.SetPosition({node.Position().x, y}); };
    return TweenTo(node, [&] { return node.Position().y; }, set, worldY, duration);
}

Tween TweenLocalMove(Node& node, Vec2 localPosition, float duration) {
    const auto set = [&](Vec2 at) { node.SetLocalPosition(at); };
    return TweenTo(node, [&] { return node.LocalPosition(); }, set, localPosition, duration);
}

Tween TweenScale(Node& node, Vec2 scale, float duration) {
    return TweenTo(node, [&] { return node.LocalScale(); }, [&](Vec2 to) { node.SetLocalScale(to); }, scale, duration);
}

Tween TweenScale(Node& node, float scale, float duration) {
    return TweenScale(node, {scale, scale}, duration);
}

Tween TweenRotate(Node& node, float localDegrees, float duration) {
    const auto set = [&](float degrees) { node.SetLocalRotation(degrees); };
    return TweenTo(node, [&] { return node.LocalRotation(); }, set, localDegrees, duration);
}

Tween TweenJump(Node& node, Vec2 worldPosition, float height, int jumps, float duration) {
    // Shared by the two closures: one stores the start when the tween begins, after any delay, and
    // the other reads it at each step.
    const auto from = std::make_shared<Vec2>();
    const auto apply = [=, &node](float t) {
        // The share of the current jump. With two jumps, t = 0.25 gives 0.5 and a height of 4 *
        // height * 0.25 = height, the peak; t = 1 gives 0, so the node lands on its goal.
        const float arc = std::fmod(t * static_cast<float>(jumps), 1.f);
        node.SetPosition(Lerp(*from, worldPosition, t) + Vec2{0, 4 * height * arc * (1 - arc)});
    };
    return Tween(node, duration, apply, [from, &node] { *from = node.Position(); }).SetEase(Ease::Linear);
}

Tween DelayedCall(Object& target, float seconds, std::function<void()> callback) {
    // The wait is the tween's duration, with nothing to apply. With 0 seconds the callback runs at
    // the next advance.
    return Tween(target, seconds, nullptr).OnComplete(std::move(callback));
}

void KillTweens(const Object& target) {
    for (const auto& timeline : *playing) KillWithin(*timeline, target);
}

void AdvanceTweens() {
    // The count is taken once, so tweens made by callbacks wait for the next frame. An index
    // survives the growth of the vector, where an iterator would not.
    for (std::size_t i = 0, count = playing->size(); i < count; ++i) {
        Timeline& timeline = *(*playing)[i];
        // Its sequence seeks it; advancing it here too would give it a second clock.
        if (timeline.nested) continue;
        timeline.elapsed += Time::DeltaTime() * timeline.timeScale;
        SeekGuarded((*playing)[i], timeline.elapsed);
    }
    // Removed after the loop, so that the indexes above stay right. Handles and sequences may
    // still share ownership of what is dropped.
    std::erase_if(*playing, [](const auto& timeline) { return timeline->nested || !timeline->IsAlive(); });
}

}  // namespace redoubt
