#pragma once

#include "battle/turrets/tower_gun_object.h"

namespace redoubt {

/// Fires while it is still swinging round, and never rests.
class MachineGunTower final : public TowerGunObject {
public:
    MachineGunTower() : TowerGunObject(25, 0) {}

private:
    void PlaySoundFire() const override;
};

class CannonTower final : public TowerGunObject {
public:
    CannonTower() : TowerGunObject(12, 0.3f) {}

private:
    void PlaySoundFire() const override;
};

/// Its shot goes through every enemy and obstacle on the line of fire, to the edge of the map.
class SniperTower final : public TowerGunObject {
public:
    SniperTower() : TowerGunObject(5, 0.3f) {}

private:
    ShotTargets ChooseTargets(Vec2 posFire, Vec2 aim) const override;
    void PlaySoundFire() const override;
};

}  // namespace redoubt
