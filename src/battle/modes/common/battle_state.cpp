/*
 * Tallies spent abilities, counting just those from mine to barricade in the enum's order.
 */
#include "battle/modes/common/battle_state.h"

namespace redoubt {

void BattleState::AddAbilityUsed(AbilityIndex ability, int count) {
    if (AbilityIndex::mine <= ability && ability <= AbilityIndex::barricade) abilitiesUsed[ability] += count;
}

}  // namespace redoubt
