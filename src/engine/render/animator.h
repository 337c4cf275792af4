#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/signal.h"
#include "engine/render/curve.h"
#include "engine/scene/component.h"

namespace redoubt {

class SpriteRenderer;

/// Poses something for a moment of a clip, from 0 at its start to 1 at its end. What it poses must live as long as
/// the animator does: a part of the same template.
using AnimationTrack = std::function<void(float progress)>;

/// Shows the frames one after another.
AnimationTrack FrameTrack(std::vector<Sprite> frames, std::function<void(const Sprite&)> show);
AnimationTrack FrameTrack(SpriteRenderer& renderer, std::vector<Sprite> frames);
AnimationTrack ColorTrack(SpriteRenderer& renderer, Curve<Color> color);
/// These three set the node's local values.
AnimationTrack PositionTrack(Node& node, Curve<Vec2> position);
AnimationTrack RotationTrack(Node& node, Curve<float> degrees);
AnimationTrack ScaleTrack(Node& node, Curve<float> scale);

struct AnimationClip {
    std::string name;
    float duration = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

/// Plays one of its clips at a time. A clip that does not loop ends in its last pose and gives way to the default
/// clip, if that loops.
class Animator : public Component {
public:
    /// Adds a clip that waits for `Play` or `SetTrigger`.
    void AddClip(AnimationClip clip);
    /// Adds the clip that starts now, and again whenever the animator is enabled.
    void AddDefaultClip(AnimationClip clip);

    /// Starts the clip from its beginning; throws if there is none of that name.
    void Play(std::string_view name);
    /// Plays the clip of that name if there is one.
    void SetTrigger(std::string_view name);
    /// True plays the clip of that name unless it is playing; false leaves it for the default clip.
    void SetBool(std::string_view name, bool value);
    void Stop() { current.reset(); }
    bool IsPlaying(std::string_view name) const;

    float speed = 1;
    /// A clip that does not loop has reached its end.
    Signal<std::string> onClipEnd;

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::optional<std::size_t> IndexOf(std::string_view name) const;
    void Begin(std::optional<std::size_t> clip);
    void Pose(float progress);

    std::vector<AnimationClip> clips;
    std::optional<std::size_t> current, defaultClip;
    float time = 0;
};

}  // namespace redoubt
