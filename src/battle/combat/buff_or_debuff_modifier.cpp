/*
 * Keeps buffs and debuffs in separate lists and works out their effect on request, so that
 * removing a factor leaves no rounding residue.
 */
#include "battle/combat/buff_or_debuff_modifier.h"

#include <algorithm>

#include "battle/combat/erase_first.h"

namespace redoubt {

void BuffOrDebuffModifier::RemoveBuff(float factor) {
    EraseFirst(buffModifiers, factor);
}

void BuffOrDebuffModifier::RemoveDebuff(float factor) {
    EraseFirst(debuffModifiers, factor);
}

void BuffOrDebuffModifier::Clear() {
    buffModifiers.clear();
    debuffModifiers.clear();
}

float BuffOrDebuffModifier::GetBuffModifier() const {
    float result = numberNormal;
    for (float factor : buffModifiers) result = isCumulative ? result * factor : std::max(result, factor);
    return result;
}

float BuffOrDebuffModifier::GetDebuffModifier() const {
    float result = numberNormal;
    // Debuffs of 0.7 and 0.5 give 0.35 when cumulative and 0.5 otherwise; an empty list gives 1.
    for (float factor : debuffModifiers) result = isCumulative ? result * factor : std::min(result, factor);
    return result;
}

}  // namespace redoubt
