#pragma once

#include "config/enums/abilities.h"
#include "engine/core/observable.h"

namespace redoubt {

struct BattleState;

/// The ability that the player has pressed on the HUD and has yet to aim.
class AbilitySelection {
public:
    explicit AbilitySelection(const BattleState& state) : state(state) {}
    virtual ~AbilitySelection() = default;

    /// A press of its button: selects or deselects it, or tells the player why it cannot be used.
    void SetAbilitySelect(AbilityIndex ability);
    /// Ends the selection, whichever it is. `runCooldown` says that `ability` has been used.
    void DisAbilitySelect(AbilityIndex ability, bool runCooldown);

    AbilityIndex GetSelectAbility() const { return abilitySelect.Get(); }
    bool IsSelectAbility(AbilityIndex ability) const { return GetSelectAbility() == ability; }
    bool IsAbilityNone() const { return IsSelectAbility(AbilityIndex::none); }
    /// These three also hold for the random mode's cards.
    bool IsChangeTower() const { return IsAiming(AbilityIndex::change_turret); }
    bool IsMoveTower() const { return IsAiming(AbilityIndex::move_turret); }
    bool IsHero() const { return IsAiming(AbilityIndex::hero); }

    /// Highlights where the ability can be used.
    static void SpawnItemSelectAbility(AbilityIndex ability);

    Observable<AbilityIndex> abilitySelect{AbilityIndex::none};

protected:
    virtual bool IsAiming(AbilityIndex ability) const { return IsSelectAbility(ability); }

private:
    const BattleState& state;
};

}  // namespace redoubt
