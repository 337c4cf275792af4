#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Animator;
class ParticleSystem;

/// The player's switch for muzzle flashes, impacts and trails. Explosions and status effects always show.
bool AreEffectsEnabled();

/// From now on it plays at the battle's speed, and stands still in a pause.
void FollowGameTime(Animator& animator);
void FollowGameTime(ParticleSystem& particles);
/// The same for every animator and particle system on and below the node.
void FollowGameTime(Node& node);

/// An animated mark on a unit, which keeps to game time.
class StatusMark : public Component {
    void Start() override { FollowGameTime(GetNode()); }
};

class BuffObject final : public StatusMark {};
class DebuffObject final : public StatusMark {};

}  // namespace redoubt
