#pragma once

#include <map>

#include "config/enums/objects.h"
#include "engine/core/observable.h"

namespace redoubt {

/// What the developers' tools can switch in a battle. All is off in normal play.
struct BattleCheats {
    void AddDictCheat(ObjectIndex kind, float weight) { dictCheatRandomSpawnCard[kind] = weight; }

    Observable<bool> isEnableDisplayHp;
    Observable<bool> isEnableDisplayName;
    Observable<bool> isEnableDisplaySpeed;
    Observable<bool> isEnableDisplayCooldownFire;
    Observable<bool> isEnableFireOneHit;
    Observable<bool> isEnableCollider;
    /// While this holds any weights, the random mode deals by them instead of by its tables.
    std::map<ObjectIndex, float> dictCheatRandomSpawnCard;
};

/// What a battle tells the developers' balance log. This neutral form logs nothing.
class BalanceLogPort {
public:
    virtual ~BalanceLogPort() = default;

    /// A run has begun: the records of the last one go.
    virtual void StartLogData() {}
    /// An enemy has reached a townhall.
    virtual void AddHpDeducted() {}
    virtual void AddAmountAd(int /*amount*/) {}
    /// A wave has been cleared.
    virtual void SetHaveValue() {}
    /// The run has been won, lost or left. A revive may yet take a lost one further.
    virtual void AddLogData() {}
};

}  // namespace redoubt
