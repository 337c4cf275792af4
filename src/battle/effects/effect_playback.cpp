/*
 * Ties animators and particle systems to the battle's time scale and reads the player's effects
 * setting. The overload for a node finds the components beneath it and hands each to the overload
 * that subscribes it.
 */
#include "battle/effects/effect_playback.h"

#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "framework/common/time_controller.h"
#include "player/models/setting_model.h"

namespace redoubt {

bool AreEffectsEnabled() {
    return GetPlayerModel<SettingModel>().isEnableVfxRx.Get();
}

void FollowGameTime(Animator& animator) {
    // The callback keeps a plain reference, so the subscription must not outlive the animator; it
    // is made through the animator itself.
    animator.Subscribe(TimeController::timeScaleGameRx(), [&animator](float scale) { animator.speed = scale; });
}

void FollowGameTime(ParticleSystem& particles) {
    particles.Subscribe(TimeController::timeScaleGameRx(),
                        [&particles](float scale) { particles.simulationSpeed = scale; });
}

// Covers what is there at the time of the call. Effects added below the node later need a call of
// their own.
void FollowGameTime(Node& node) {
    for (Animator* animator : node.GetAllInChildren<Animator>()) FollowGameTime(*animator);
    for (ParticleSystem* particles : node.GetAllInChildren<ParticleSystem>()) FollowGameTime(*particles);
}

}  // namespace redoubt
