#pragma once

#include "engine/core/observable.h"
#include "framework/common/cooldown.h"

namespace redoubt {

/// The gas: while it lasts no enemy moves and none comes out.
class EnemyFreeze {
public:
    /// For the gas's whole time, whatever was left of an earlier one.
    void EnableFreeze();
    void DisableFreeze() { coolDownFreeze.CompleteCooldown(); }
    void RestartCooldownFreeze(float seconds) { coolDownFreeze.Restart(seconds); }
    double RemainCooldownFreeze() const { return coolDownFreeze.remain; }

    /// Follows the countdown a frame late.
    Observable<bool> isFreezeEnemies;

protected:
    void AdvanceFreeze();

    Cooldown coolDownFreeze;
};

}  // namespace redoubt
