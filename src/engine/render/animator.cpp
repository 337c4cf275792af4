/*
 * Plays clips by calling their tracks with a progress from 0 to 1, and builds the usual tracks for
 * sprites and nodes. Clips are known by their index in `clips`, which is only appended to, so
 * `current` and `defaultClip` stay valid as clips are added. Starting a clip goes through `Begin`,
 * which poses it at once, and `Update` then moves the time on.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace redoubt {

AnimationTrack FrameTrack(std::vector<Sprite> frames, std::function<void(const Sprite&)> show) {
    // `FrameAt` needs a frame to return, so an empty list is refused here rather than in the
    // middle of playing.
    if (frames.empty()) Fail("an animation needs at least one frame");
    return [frames = std::move(frames), show = std::move(show)](float progress) { show(FrameAt(frames, progress)); };
}

AnimationTrack FrameTrack(SpriteRenderer& renderer, std::vector<Sprite> frames) {
    return FrameTrack(std::move(frames), [&renderer](const Sprite& frame) { renderer.sprite = frame; });
}

AnimationTrack ColorTrack(SpriteRenderer& renderer, Curve<Color> color) {
    return [&renderer, color = std::move(color)](float progress) { renderer.color = color.At(progress); };
}

AnimationTrack PositionTrack(Node& node, Curve<Vec2> position) {
    return [&node, position = std::move(position)](float progress) { node.SetLocalPosition(position.At(progress)); };
}

AnimationTrack RotationTrack(Node& node, Curve<float> degrees) {
    return [&node, degrees = std::move(degrees)](float progress) { node.SetLocalRotation(degrees.At(progress)); };
}

AnimationTrack ScaleTrack(Node& node, Curve<float> scale) {
    return [&node, scale = std::move(scale)](float progress) { node.SetLocalScale(scale.At(progress)); };
}

void Animator::AddClip(AnimationClip clip) {
    // `Update` divides by the duration and takes a remainder by it, so it must be above zero.
    if (clip.duration <= 0) Fail("the animation \"{}\" needs a duration", clip.name);
    clips.push_back(std::move(clip));
}

void Animator::AddDefaultClip(AnimationClip clip) {
    AddClip(std::move(clip));
    defaultClip = clips.size() - 1;
    Begin(defaultClip);
}

void Animator::Play(std::string_view name) {
    if (!IndexOf(name)) Fail("{} has no animation \"{}\"", GetNode().Path(), name);
    SetTrigger(name);
}

void Animator::SetTrigger(std::string_view name) {
    if (const auto clip = IndexOf(name)) Begin(clip);
}

void Animator::SetBool(std::string_view name, bool value) {
    // Nothing happens if the state already fits. False for a clip that is not playing therefore
    // leaves the current one alone.
    if (value == IsPlaying(name)) return;
    Begin(value ? IndexOf(name) : defaultClip);
}

bool Animator::IsPlaying(std::string_view name) const {
    return current && clips[*current].name == name;
}

void Animator::OnEnable() {
    if (defaultClip) Begin(defaultClip);
}

void Animator::Update() {
    // A speed of zero or less holds the pose; clips do not run backwards.
    if (!current || speed <= 0) return;
    const AnimationClip& clip = clips[*current];
    time += Time::DeltaTime() * speed;
    // Keeps the overshoot: 1.1 s into a clip of 1 s goes on at 0.1 s. The time is then below the
    // duration, so a looping clip never reaches the ending below.
    if (clip.loop) time = std::fmod(time, clip.duration);
    Pose(std::min(time / clip.duration, 1.f));
    if (time < clip.duration) return;

    // A copy, because a subscriber may add clips and so move the one that `clip` refers to.
    const std::string ended = clip.name;
    // Comes before the signal, so that a clip started by a subscriber is not replaced by the
    // default one. Without a looping default nothing plays on, and the last pose stays.
    Begin(defaultClip && clips[*defaultClip].loop ? defaultClip : std::nullopt);
    onClipEnd.Emit(ended);
}

std::optional<std::size_t> Animator::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    if (found == clips.end()) return std::nullopt;
    return found - clips.begin();
}

void Animator::Begin(std::optional<std::size_t> clip) {
    current = clip;
    time = 0;
    if (current) Pose(0);
}

void Animator::Pose(float progress) {
    // Tracks run in order, so of two that set the same value the later wins.
    for (const AnimationTrack& track : clips[*current].tracks) track(progress);
}

}  // namespace redoubt
