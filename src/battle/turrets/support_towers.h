#pragma once

#include <vector>

#include "battle/effects/repeating_sound.h"
#include "battle/turrets/tower_object.h"

namespace redoubt {

class TowerGunObject;

/// Widens the range of the guns that stand in its zone.
class RadarTower final : public TowerObject {
public:
    /// A factor: 1.2 is 20 % more.
    float GetBuffRangeAttack() const;

    /// Those that it buffs now.
    std::vector<Ref<TowerGunObject>> towerGuns;

private:
    void AddEventForAffectZone() override;
    void Update() override;
};

/// Slows the enemies in its zone.
class TimeWarper final : public TowerObject {
public:
    /// What their speed is multiplied by.
    float GetDebuffMove() const;

    /// Wired by the template.
    Ref<Node> img2Floor;

private:
    void AddEventForAffectZone() override;
    void Update() override;
    void AutoRotation2Floor();

    RepeatingSound hum{AudioKey::time_warper, RepeatingSound::Countdown::betweenPlays};
};

}  // namespace redoubt
