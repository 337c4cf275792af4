#pragma once

#include "engine/core/signal.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"

namespace redoubt {

/// A particle effect in the world. Disabling it clears its particles.
class ParticleSystem : public Renderer {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings, int layer = 0, int order = 0);

    /// Changes hold for the particles born afterwards.
    ParticleSettings& Settings() { return particles.settings; }

    void Play();
    /// Ends emission; living particles play out.
    void Stop() { particles.Stop(); }
    void Clear() { particles.Clear(); }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return particles.IsEmitting() || particles.Count() > 0; }
    std::size_t ParticleCount() const { return particles.Count(); }

    void Emit(int count);
    /// As if the emitter stood at this world position, turned anticlockwise by `rotation`.
    void Emit(int count, Vec2 position, float rotation = 0);

    void Draw(DrawList& list) override;

    float simulationSpeed = 1;
    bool playOnEnable = true;
    /// Emission has ended and the last particle has died.
    Signal<> onFinished;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Affine EmitterToParticles() const;

    Particles particles;
};

}  // namespace redoubt
