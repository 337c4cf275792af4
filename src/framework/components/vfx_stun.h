#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "framework/common/time_controller.h"

namespace redoubt {

/// Freezes the particles on and below its node while the battle is paused. A faster battle does not hurry them.
class VfxStun : public Component {
    void Start() override {
        Subscribe(TimeController::timeScaleGameRx(), [this](float scale) {
            for (auto* particles : GetNode().GetAllInChildren<ParticleSystem>())
                particles->simulationSpeed = scale > 0 ? 1 : 0;
        });
    }
};

}  // namespace redoubt
