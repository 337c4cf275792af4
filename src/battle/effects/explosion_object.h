#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace redoubt {

class Animator;
class ParticleSystem;
class Renderer;
class SpriteRenderer;

/// A pooled explosion that plays on game time and then returns to its pool.
class ExplosionObject : public Component {
public:
    /// So what a template draws four tiles wide comes out `scale` tiles wide.
    static constexpr float scaleNormal = 0.25f;

    virtual void SetOrderInLayer(int /*number*/) {}
    /// Lifts the blast over the aircraft, or puts it back beneath them.
    void SetAirborne(bool isAir);
    void DespawnExplosion();

    // Wired by the template.
    Ref<Node> areaScale;
    /// All that it draws but the marks on the ground.
    std::vector<Renderer*> blast;

private:
    void Start() override;
};

/// Made of particles; it ends with the last of them.
class ExplosionVfxObject final : public ExplosionObject {
    void Awake() override;
    void DespawnIfPlayedOut();

    std::vector<ParticleSystem*> particleSystems;
};

/// Drawn frame by frame; it ends with its animation.
class ExplostionAniObject final : public ExplosionObject {
public:
    void SetOrderInLayer(int number) override;

    // Wired by the template.
    Ref<Animator> animator;
    Ref<SpriteRenderer> spriteRenderer;

private:
    void Awake() override;
};

}  // namespace redoubt
