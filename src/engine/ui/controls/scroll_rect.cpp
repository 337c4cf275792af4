/*
 * Moves a content rectangle behind its node's window and limits how far it can go. Drags, wheel
 * turns and calls from code set up a state, and Update advances the first that applies: a held
 * drag, then a glide, then free coasting with its spring back. MoveTo is how they all place the
 * content, whose anchored position is the one record of the offset. A drag also leaves a velocity,
 * which Coast spends after the release. Update compares offsets from frame to frame, so it reports
 * movement whoever caused it.
 */
#include "engine/ui/controls/scroll_rect.h"

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"

namespace redoubt {
namespace {

/// Rates are per second, and lengths in reference pixels.
constexpr float CoastingDecay = 2.6f;
// Far quicker than coasting, so that a fling soon dies past an end: after 0.1 seconds 5% of the
// speed is left, against 77% within the content.
constexpr float OvershootDecay = 30;
constexpr float SpringRate = 14;
constexpr float DragSpeedResponse = 25;
constexpr float RestingSpeed = 6;
constexpr float RestingDistance = 0.5f;
constexpr float GreatestStretch = 220;
constexpr float WheelStep = 170;
constexpr float WheelGlideSeconds = 0.15f;
constexpr float BarThickness = 6;
constexpr float ShortestBar = 40;

constexpr Axis BothAxes[] = {Axis::Horizontal, Axis::Vertical};
/// Turns a movement of the content into one of the offset, and back.
constexpr Vec2 OffsetSense{-1, 1};

/// How far the content follows when it is pulled `excess` past its end.
float Stretched(float excess) {
    // Begins at about half the pull and flattens out: 44 gives 20, 440 gives 110, and nothing
    // reaches GreatestStretch. The sign is kept.
    return excess * GreatestStretch / (std::abs(excess) + 2 * GreatestStretch);
}

}  // namespace

ScrollRect::ScrollRect(ScrollDirection direction)
    : horizontal(direction != ScrollDirection::Vertical),
      vertical(direction != ScrollDirection::Horizontal),
      direction(direction) {}

void ScrollRect::Awake() {
    GetNode().GetOrAdd<RectMask>();
    Content();
}

void ScrollRect::OnDisable() {
    // Were this left set, Update would go on treating the content as held and never spring it
    // back.
    pulledTo.reset();
    velocity = {};
}

RectTransform& ScrollRect::Content() {
    if (content) return *content;
    GetRect();
    content = RectOf(GetNode().AddChild("content"));
    content->Pin(Anchor::TopLeft);
    // With both anchors along one edge, the breadth follows the window and only the length is the
    // content's own. A view that goes both ways keeps the single corner, so neither side is tied.
    if (direction == ScrollDirection::Vertical) content->SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    if (direction == ScrollDirection::Horizontal) content->SetAnchors(Anchor::BottomLeft, Anchor::TopLeft);
    return *content;
}

Vec2 ScrollRect::Offset() {
    return Content().AnchoredPosition() * OffsetSense;
}

Vec2 ScrollRect::MaxOffset() {
    // Content smaller than the window gives zero, not a negative length, so Clamped then returns
    // the start.
    return Max(Content().Size() - Viewport().Size(), {});
}

Vec2 ScrollRect::Clamped(Vec2 offset) {
    return Max(Min(offset, MaxOffset()), {});
}

void ScrollRect::MoveTo(Vec2 offset) {
    Content().SetAnchoredPosition(offset * OffsetSense);
}

void ScrollRect::SetOffset(Vec2 offset) {
    GlideTo(offset, 0);
}

void ScrollRect::GlideTo(Vec2 offset, float seconds) {
    // Clamped reads the content's size, so the layout has to be up to date before it.
    Content().ForceLayout();
    StopMovement();
    if (seconds > 0) {
        glide = Glide{Offset(), Clamped(offset), seconds};
    } else {
        MoveTo(Clamped(offset));
    }
}

void ScrollRect::ScrollIntoView(const RectTransform& target, float seconds) {
    Content().ForceLayout();
    const Rect window = Viewport().LocalRect();
    const Rect rect = GetNode().WorldTransform().Inverse().Bounds(target.WorldRect());
    // The first term is for a target that sticks out at the left or bottom, the second for the
    // right or top. In a window from 0 to 100, a target from -30 to 20 moves by 30, and one wholly
    // inside by nothing.
    const Vec2 movement = Max(window.min - rect.min, {}) + Min(window.max - rect.max, {});
    GlideTo(Offset() + movement * OffsetSense, seconds);
}

Vec2 ScrollRect::NormalizedPosition() {
    const Vec2 offset = Offset(), max = MaxOffset();
    // An axis without room reports its start, 0 across and 1 down, and avoids a division by zero.
    // An offset of 50 out of 200 downwards is 0.75.
    return {max.x > 0 ? offset.x / max.x : 0, max.y > 0 ? 1 - offset.y / max.y : 1};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    // MaxOffset is read here before GlideTo gets to do its own layout.
    Content().ForceLayout();
    SetOffset(MaxOffset() * Vec2{position.x, 1 - position.y});
}

void ScrollRect::StopMovement() {
    velocity = {};
    glide.reset();
}

Vec2 ScrollRect::Allowed(Vec2 movement) {
    const Vec2 max = MaxOffset();
    return {horizontal && max.x > RestingDistance ? movement.x : 0,
            vertical && max.y > RestingDistance ? movement.y : 0};
}

bool ScrollRect::OnBeginDrag(const PointerEvent& event) {
    // A drag across this list is left to the list around it, if there is one.
    const Vec2 allowed = Allowed({1, 1});
    const Axis wayOfDrag = std::abs(event.delta.x) > std::abs(event.delta.y) ? Axis::Horizontal : Axis::Vertical;
    const bool isNested = GetNode().Parent()->GetInParents<ScrollRect>() != nullptr;
    // Allowed turned (1, 1) into a mark for each axis that can move. A list with none around it
    // takes a drag in either direction as long as one axis is free.
    if (allowed == Vec2{} || (isNested && Along(wayOfDrag, allowed) == 0)) return false;
    StopMovement();
    pulledTo = Offset();
    return true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!pulledTo) return;
    *pulledTo += Allowed(Viewport().LocalToScreen().Inverse().Vector(event.delta)) * OffsetSense;
    // The pull is summed without limits and the shown offset worked out afresh, so dragging back
    // retraces the same path. With an end at 500, a pull to 544 shows 520, or 500 if not elastic.
    const Vec2 within = Clamped(*pulledTo);
    const Vec2 excess = elastic ? *pulledTo - within : Vec2{};
    MoveTo(within + Vec2{Stretched(excess.x), Stretched(excess.y)});
}

bool ScrollRect::OnWheel(Vec2 notches) {
    // Most mice have only the one wheel, which then also moves a sideways list.
    const Vec2 turn =
        direction == ScrollDirection::Horizontal ? Vec2{notches.x - notches.y, 0} : Vec2{notches.x, -notches.y};
    const Vec2 movement = Allowed(turn * WheelStep);
    if (movement == Vec2{}) return false;
    // Adds to the running glide's target, so quick notches add up: two from 0 aim for 340, if
    // there is room, even when the second comes midway. The sum is taken before GlideTo clears the
    // old glide.
    GlideTo((glide ? glide->to : Offset()) + movement, WheelGlideSeconds);
    return true;
}

void ScrollRect::Update() {
    const float seconds = Time::DeltaTime();
    if (pulledTo) {
        // A frame of no length keeps the old speed instead of dividing by zero.
        const Vec2 speed = seconds > 0 ? (Offset() - lastOffset) / seconds : velocity;
        // Smoothed, so that one uneven frame does not decide the fling: at 60 frames a second each
        // frame takes in about a third of the newly measured speed. Holding still before the
        // release lets it fade.
        velocity = inertia ? Lerp(speed, velocity, std::exp(-DragSpeedResponse * seconds)) : Vec2{};
    } else if (glide) {
        AdvanceGlide(seconds);
    } else {
        Coast(seconds);
    }
    // Has to follow the movement above. It also stores the offset from which the next frame
    // measures the drag's speed.
    if (std::exchange(lastOffset, Offset()) != Offset()) onValueChanged.Emit(NormalizedPosition());
}

void ScrollRect::AdvanceGlide(float seconds) {
    glide->elapsed += seconds;
    // GlideTo makes a glide only for a time above zero, so this can divide. The target is not
    // clamped again; if the content shrinks meanwhile, Coast brings it back afterwards.
    const float progress = Clamp01(glide->elapsed / glide->seconds);
    MoveTo(Lerp(glide->from, glide->to, Eased(Ease::OutQuad, progress)));
    if (progress >= 1) glide.reset();
}

void ScrollRect::Coast(float seconds) {
    // At rest within its limits the content needs no layout and no move.
    if (velocity == Vec2{} && Offset() == Clamped(Offset())) return;
    Content().ForceLayout();
    Vec2 offset = Offset() + Allowed(velocity) * seconds;
    const Vec2 within = Clamped(offset);
    for (Axis axis : BothAxes) {
        const float excess = Along(axis, offset - within);
        const float speed = Along(axis, velocity) * std::exp(-(excess == 0 ? CoastingDecay : OvershootDecay) * seconds);
        const bool springs = elastic && std::abs(excess) > RestingDistance;
        SetAlong(axis, velocity, std::abs(speed) > RestingSpeed ? speed : 0);
        // An excess of 100 shrinks to about 79 in a sixtieth of a second. The spring alone would
        // only ever approach the end, so within RestingDistance the content snaps to it, as it
        // does at once when not elastic.
        SetAlong(axis, offset, Along(axis, within) + (springs ? excess * std::exp(-SpringRate * seconds) : 0));
    }
    MoveTo(offset);
}

void ScrollRect::DrawOverChildren(DrawList& list, const Paint& inherited) {
    const Rect window = Viewport().LocalRect();
    for (Axis axis : BothAxes) {
        const float max = Along(axis, MaxOffset()), room = Along(axis, window.Size());
        if (max <= RestingDistance) continue;
        // The bar is to the window as the window is to the content: a window of 400 on 1600 gives
        // 100. Clamping the share below keeps the bar inside while the content is stretched past
        // an end.
        const float length = std::max(ShortestBar, room * room / (room + max));
        const float start = (room - length) * Clamp01(Along(axis, Offset()) / max);
        const Vec2 corner = axis == Axis::Horizontal ? Vec2{window.min.x + start, window.min.y}
                                                     : Vec2{window.max.x - BarThickness, window.max.y - start - length};
        list.Fill({corner, corner + FromAxis(axis, length, BarThickness)}, barColor * inherited.tint);
    }
}

Extent ScrollRect::ContentWidth() {
    const Extent width = Content().MeasureWidth();
    return {direction == ScrollDirection::Vertical ? width.min : 0, width.preferred};
}

Extent ScrollRect::ContentHeight(float width) {
    // Only a vertical list fits its content to the given width; the others can scroll sideways, so
    // they measure the height at the width the content prefers.
    const float contentWidth = direction == ScrollDirection::Vertical ? width : Content().MeasureWidth().preferred;
    const Extent height = Content().MeasureHeight(contentWidth);
    return {direction == ScrollDirection::Horizontal ? height.min : 0, height.preferred};
}

}  // namespace redoubt
