#pragma once

#include "engine/render/particles.h"
#include "engine/ui/graphics/graphic.h"

namespace redoubt {

/// A particle effect around its node's pivot, in the canvas's units and drawn in the node's turn.
/// Disabling it clears its particles.
class UiParticles : public Graphic {
public:
    explicit UiParticles(ParticleSettings settings = {}) : particles(std::move(settings)) {}

    void Draw(DrawList& list, const Paint& inherited) override;

    Particles particles;
    float simulationSpeed = 1;
    bool playOnEnable = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace redoubt
