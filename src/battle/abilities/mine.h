#pragma once

#include "battle/abilities/ability_object.h"
#include "engine/tween/tween.h"
#include "widgets/audio/audio_controller.h"

namespace redoubt {

class SpriteRenderer;

/// Blinks until its time is up, and then hurts every enemy that is in its zone at that moment.
class Mine : public AbilityObject {
public:
    struct Damage {
        double damage = 0;
        double multiplier = 1;
        bool isCritical = false;
    };

    /// Draws anew whether the blast is critical.
    virtual Damage GetDamage() const;

    // Wired by the template.
    Ref<SpriteRenderer> srMineRed;
    AudioKey audioKey = AudioKey::mine;

protected:
    static constexpr int blastSortingOrder = 3000;

    virtual void SpawnExplosion() const;
    float BlastScale() const { return rangeAffectZone * 2 + 0.5f; }

private:
    void Start() override;
    void OnCompleteCooldown() override;

    Tween blink;
};

/// The mine of the airways.
class SonicStrike final : public Mine {
public:
    Damage GetDamage() const override;

private:
    void SpawnExplosion() const override;
};

}  // namespace redoubt
