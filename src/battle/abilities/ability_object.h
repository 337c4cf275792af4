#pragma once

#include "battle/combat/affect_zone.h"
#include "config/enums/abilities.h"
#include "framework/common/cooldown.h"

namespace redoubt {

struct AbilityConfigItem;

/// An ability on the map: a zone, and a countdown on game time at whose end it acts or simply goes.
class AbilityObject : public Component {
public:
    /// Sizes the zone and starts the countdown, by the row and the player's upgrades.
    virtual void SetObjectCfg(const AbilityConfigItem& row);
    void SetRadius(float value) { affectZone->SetRadius(value); }
    void SetCooldown(float duration);
    void SetRemainCooldown(float remain) { cooldownActivity.SetRemain(remain); }
    double remainCooldownActivity() const { return cooldownActivity.remain; }
    AbilityIndex abilityType() const;
    Vec2 Position() const { return GetNode().Position(); }
    void DespawnAbility();
    /// Whether the row acts where that enemy moves, on land or in the air.
    bool IsApplyEnemy(const EnemyObject& enemy) const;

    // Wired by the template.
    Ref<AffectZone> affectZone;
    /// The zone's radius in tiles.
    float rangeAffectZone = 0.5f;

protected:
    using EnemyCallback = std::function<void(EnemyObject&)>;

    void Start() override { AddEventForAffectZone(); }
    void Update() override;
    virtual void AddEventForAffectZone() {}
    /// Each frame of the countdown's last moments.
    virtual void OnNearCompleteCooldown() {}
    /// Each frame from the countdown's end until the object is gone.
    virtual void OnCompleteCooldown() { DespawnAbility(); }

    void EnterAffectZone(EnemyCallback callback);
    void StayAffectZone(EnemyCallback callback);
    void ExitAffectZone(EnemyCallback callback);

    const AbilityConfigItem* cfg = nullptr;
    Cooldown cooldownActivity;

private:
    bool isStartCooldown = false;
};

}  // namespace redoubt
