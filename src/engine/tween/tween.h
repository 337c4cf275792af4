#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/tween/ease.h"

namespace redoubt {

class Node;

namespace detail {
struct Timeline;
}

enum class LoopType { Restart, Yoyo };

/// A handle to a change over engine time. The change runs whether or not the handle is kept, and ends with its
/// target. It first moves in the frame's tween step, so even one of no duration can be configured before it ends.
/// An empty handle ignores every call.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    /// Calls `begin` once as the tween starts, then `apply` with the eased progress each frame.
    Tween(Object& target, float duration, std::function<void(float)> apply, std::function<void()> begin = {});

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetTimeScale(float scale);
    Tween& OnComplete(std::function<void()> callback);
    /// After each loop; a yoyo's way there and its way back are one loop each.
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);

    /// Stops where it stands, with no callback.
    void Kill();
    /// Jumps to the end, with the callbacks.
    void Complete();
    bool IsActive() const;
    /// Ends when the tween has completed or been killed.
    Wait Completion() const;

protected:
    friend class Sequence;
    std::shared_ptr<detail::Timeline> timeline;
};

/// Tweens and callbacks on one line of time. Configure a tween before it is added: the sequence then drives it.
class Sequence : public Tween {
public:
    explicit Sequence(Object& target);

    Sequence& Append(const Tween& tween);
    /// Starts together with what was appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
};

/// Takes any value with a `Lerp` from what `get` gives as the tween starts to `to`.
template <class T, class Get, class Set>
Tween TweenTo(Object& target, Get get, Set set, T to, float duration) {
    const auto from = std::make_shared<T>();
    return Tween(target, duration, [=](float t) { set(Lerp(*from, to, t)); }, [=] { *from = get(); });
}

/// `field` belongs to `target`: `TweenField(sprite, sprite.color, Color::Clear(), 0.3f)`.
template <class T>
Tween TweenField(Object& target, T& field, std::type_identity_t<T> to, float duration) {
    return TweenTo(target, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
}

Tween TweenMove(Node& node, Vec2 worldPosition, float duration);
Tween TweenMoveY(Node& node, float worldY, float duration);
Tween TweenLocalMove(Node& node, Vec2 localPosition, float duration);
Tween TweenScale(Node& node, Vec2 scale, float duration);
Tween TweenScale(Node& node, float scale, float duration);
/// Not the shortest way: 0 to 720 is two turns.
Tween TweenRotate(Node& node, float localDegrees, float duration);
/// Moves in the world along `jumps` arcs of that height.
Tween TweenJump(Node& node, Vec2 worldPosition, float height, int jumps, float duration);
Tween DelayedCall(Object& target, float seconds, std::function<void()> callback);

void KillTweens(const Object& target);

/// For the frame loop.
void AdvanceTweens();

}  // namespace redoubt
