/*
 * Makes the child nodes, sprites, particles and clips from which templates are assembled. Both
 * clip helpers go through one function that gives the node an animator with a single default clip,
 * so they differ only in looping. Tracks key their time as a fraction of the clip, from 0 to 1.
 */
#include "battle/combat/template_parts.h"

namespace redoubt {
namespace {

Animator& AddClip(Node& node, float seconds, bool loop, std::vector<AnimationTrack> tracks) {
    auto& animator = node.Add<Animator>();
    animator.AddDefaultClip({.name = "idle", .duration = seconds, .loop = loop, .tracks = std::move(tracks)});
    return animator;
}

}  // namespace

Sprite BattleSprite(std::string_view key) {
    return Sprite("battle/" + std::string(key));
}

SpriteRenderer& AddBattleSprite(Node& parent, std::string_view key, int layer, int order) {
    // A key "turret/gun" names the node "gun". Without a slash rfind gives npos, which wraps to 0
    // when 1 is added, so the whole key becomes the name.
    Node& node = parent.AddChild(std::string(key.substr(key.rfind('/') + 1)));
    return node.Add<SpriteRenderer>(BattleSprite(key), layer, order);
}

ParticleSystem& AddParticles(Node& parent, ParticleSettings settings, int layer, int order) {
    return parent.AddChild("particles").Add<ParticleSystem>(std::move(settings), layer, order);
}

Animator& AddAnimation(Node& node, float seconds, std::vector<AnimationTrack> tracks) {
    return AddClip(node, seconds, false, std::move(tracks));
}

Animator& AddLoop(Node& node, float seconds, std::vector<AnimationTrack> tracks) {
    return AddClip(node, seconds, true, std::move(tracks));
}

AnimationTrack SpinTrack(Node& node, float turns) {
    return RotationTrack(node, {{0, 0}, {1, 360 * turns}});
}

AnimationTrack PulseTrack(Node& node, float peak) {
    return ScaleTrack(node, {{0, 1}, {0.5f, peak}, {1, 1}});
}

void AddPopIn(Node& node) {
    // The peak of 1.14 comes at 0.55 of 0.22 seconds, about 0.12 seconds in. The last key is 1, so
    // the node is left at its normal scale.
    AddAnimation(node, 0.22f, {ScaleTrack(node, {{0, 0.6f}, {0.55f, 1.14f}, {1, 1}})});
}

}  // namespace redoubt
