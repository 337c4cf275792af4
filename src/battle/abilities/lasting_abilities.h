#pragma once

#include "battle/abilities/ability_object.h"
#include "battle/effects/repeating_sound.h"
#include "engine/core/task.h"

// The abilities that act for as long as they last. Whether one acts on land or in the air is for its row to say.
namespace redoubt {

/// Sets every enemy that enters it burning.
class EmpBomb : public AbilityObject {
public:
    explicit EmpBomb(AudioKey audioKey = AudioKey::emp_bomb) : hum(audioKey, RepeatingSound::Countdown::betweenPlays) {}

private:
    void Update() override;
    void AddEventForAffectZone() override;
    Task<> Ignite(Ref<EnemyObject> enemy);

    RepeatingSound hum;
};

class Tempest final : public EmpBomb {
public:
    Tempest() : EmpBomb(AudioKey::tempest) {}
};

/// Holds every enemy that touches it.
class Barricade : public AbilityObject {
    void AddEventForAffectZone() override;
};

class Balloon final : public Barricade {};

/// Sends every enemy that touches it, on land or in the air, back to the start of its route.
class Teleport final : public AbilityObject {
public:
    /// Wired by the template: the part that spins.
    Ref<Node> img;

private:
    void Update() override;
    void AddEventForAffectZone() override;

    RepeatingSound hum{AudioKey::teleport, RepeatingSound::Countdown::betweenPlays};
};

/// Only the cloud that shows as the battle freezes its enemies.
class Gas final : public AbilityObject {
public:
    void SetObjectCfg(const AbilityConfigItem& row) override;

private:
    void Start() override;
    void OnCompleteCooldown() override;
    Task<> Disperse();

    bool isDispersing = false;
};

}  // namespace redoubt
