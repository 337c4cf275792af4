/*
 * Runs the freeze as a countdown whose length is the stun time in the gas's config row.
 */
#include "battle/modes/common/enemy_freeze.h"

#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "config/tables/row_tools.h"

namespace redoubt {

void EnemyFreeze::EnableFreeze() {
    const auto& gas =
        Required(ConfigManager::GetConfig<AbilityConfig>().GetObj(ObjectIndex::gas), "the gas has no row");
    RestartCooldownFreeze(gas.GetDebuff(DebuffType::stun));
}

void EnemyFreeze::AdvanceFreeze() {
    // Published before the countdown is reduced, so the step that uses up the time still counts as
    // frozen.
    isFreezeEnemies.Set(coolDownFreeze.IsCooling());
    coolDownFreeze.ReduceCooldownDefaultForGameplay();
}

}  // namespace redoubt
