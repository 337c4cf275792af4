#pragma once

#include <cstdint>
#include <deque>

#include "config/enums/abilities.h"
#include "engine/core/cancellation.h"
#include "engine/core/observable.h"
#include "framework/common/encrypt_int.h"

namespace redoubt {

struct BattleState;

struct ObjAbilityRandomMode {
    AbilityIndex abilityType = AbilityIndex::none;
    Observable<EncryptInt> amount{0};
};

/// The ability items of a random-mode run, which stand in for the player's own. They are bought by themselves, in a
/// fixed order, whenever the battle's currency reaches the next one's price.
class AbilityStock {
public:
    explicit AbilityStock(BattleState& state) : state(state) {}
    ~AbilityStock() { deliveries.Cancel(); }

    /// An entry is made when it is first asked for, and then stays where it is.
    ObjAbilityRandomMode& GetObjAbilityRandomMode(AbilityIndex ability);
    Observable<EncryptInt>& GetItemAbility(AbilityIndex ability) { return GetObjAbilityRandomMode(ability).amount; }
    void AddAbility(AbilityIndex ability, int amount) { GetItemAbility(ability).Add(amount); }
    void SubAbility(AbilityIndex ability, int amount) { AddAbility(ability, -amount); }

protected:
    /// Items that are still flying to the bar are lost too.
    void ResetAbility();
    /// For each change of the currency. Paying is one too, so a purchase brings on the next.
    void AutoPurchaseAbility(std::int64_t balance);

private:
    BattleState& state;
    std::deque<ObjAbilityRandomMode> lAbility;
    /// From 1.
    int indexAutoPurchasedItem = 1;
    CancellationSource deliveries;
};

}  // namespace redoubt
