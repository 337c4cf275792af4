#pragma once

#include <string_view>

#include "battle/combat/sorting_layers.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

// The pieces from which the templates of turrets, enemies, abilities and effects are put together.
namespace redoubt {

/// An offset in the pixels in which the art is drawn, as tiles.
constexpr Vec2 ArtPixels(float x, float y) {
    return Vec2{x, y} / PixelsPerUnit;
}

/// The sprite `battle/<key>`.
Sprite BattleSprite(std::string_view key);

/// Each of these makes a child of `parent`; that of a sprite bears the last segment of its key.
SpriteRenderer& AddBattleSprite(Node& parent, std::string_view key, int layer, int order = 0);
ParticleSystem& AddParticles(Node& parent, ParticleSettings settings, int layer, int order = 0);

/// Plays the tracks whenever the node is shown: once, or over and over.
Animator& AddAnimation(Node& node, float seconds, std::vector<AnimationTrack> tracks);
Animator& AddLoop(Node& node, float seconds, std::vector<AnimationTrack> tracks);

/// Anticlockwise; a negative count turns the other way.
AnimationTrack SpinTrack(Node& node, float turns = 1);
/// Swells to `peak` and back.
AnimationTrack PulseTrack(Node& node, float peak);
/// Lets the node spring into place as it appears. It runs on real time, so it also plays in a paused battle.
void AddPopIn(Node& node);

}  // namespace redoubt
