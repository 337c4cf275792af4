#pragma once

#include <map>

#include "engine/core/global.h"
#include "engine/core/observable.h"

namespace redoubt {

/// The content validator's switch. While it is on, every group of enemies counts as one unit.
class AutoPlay {
public:
    static Observable<bool>& isAutoPlayRx();
    static bool isAutoPlay() { return isAutoPlayRx().Get(); }

    /// What a group of `units` enemies counts as.
    static int GroupSize(int units) { return isAutoPlay() ? 1 : units; }

    /// Milliseconds of real time after which each enemy then dies by itself; 0 for never.
    inline static Global<Observable<int>> timeEnemyAliveRx;
    static int timeEnemyAlive() { return timeEnemyAliveRx->Get(); }
};

/// A developer's replacements for the critical-hit numbers of `GeneralConfig`. They last until the battle ends.
struct CriticalOverrides {
    static constexpr double none = -1;
    using ChanceByLevel = std::map<int, double>;

    static CriticalOverrides& Current();
    static void ClearDataCheat() { Current() = {}; }

    /// The chance in percent, or `none`.
    static double GetCritRate(const ChanceByLevel& chances, int level);

    double critDmgMachine = none;
    double critDmgCannon = none;
    double critDmgSniper = none;
    double critDmgMineMin = none;
    double critDmgMineMax = none;
    double critDmgSonicStrikeMin = none;
    double critDmgSonicStrikeMax = none;

    ChanceByLevel dictCritRateMachine;
    ChanceByLevel dictCritRateCannon;
    ChanceByLevel dictCritRateSniper;
    ChanceByLevel dictCritRateMine;
    ChanceByLevel dictCritRateSonicStrike;
};

}  // namespace redoubt
