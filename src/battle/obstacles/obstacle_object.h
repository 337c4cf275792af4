#pragma once

#include <cstdint>

#include "battle/effects/impact_manager.h"
#include "config/tables/static_object_config.h"
#include "engine/core/observable.h"

namespace redoubt {

class HpBar;

/// A rock, a crate or a building that blocks the ground until it is shot down. Its picture is the map's tiles.
/// Guns and bullets share it with its manager, so it may be hit after it has gone; that does nothing.
class ObstacleObject {
public:
    /// Also gives it its life bar.
    void SetData(const StaticObjectConfigItem& row, Vec2i keyCell, Vec2 centre, int side);
    void ResetData() { hp.Set(hpMax); }

    float Hp() const { return hp.Get(); }
    /// From 0 to 1.
    float pecentHp() const { return Hp() / hpMax; }
    bool IsDestroy() const { return Hp() <= 0; }
    ObjectIndex GetIndex() const { return objCfg.index; }

    void BeAttack(double damage, bool isCriticle);
    void BeAttackOneHit(bool isFromHammer);
    /// For a restored battle: at 0 or less it goes without a reward.
    void SetHp(float value);
    /// Shows a bullet's hit.
    void RunImpact(ObjectType turretType, Vec2 point, float impactSize);
    /// For its manager: it takes no more hits, and gives back its life bar and its hit effects.
    void Retire();

    Observable<float> hp;
    /// Its middle.
    Vec2 posWorld;
    /// Its key: the upper-left cell of its square.
    Vec2i posArray;
    /// The side of that square.
    int size = 1;
    StaticObjectConfigItem objCfg;

private:
    void DesObstacle(bool isIngoreReward);
    void PayReward();

    float hpMax = 0;
    std::int64_t rewardDestroy = 0;
    std::int64_t bonusFromSkillCard = 0;
    Ref<HpBar> hpBar;
    HeldImpacts impacts;
};

}  // namespace redoubt
