/*
 * Stores the stage before asking for the scene, so that the battle finds it there when it loads.
 */
#include "menu/hub/enter_battle.h"

#include "battle/modes/common/battle_state.h"
#include "framework/popup/transition_effect.h"

namespace redoubt {

void EnterBattle(const std::string& scene, int stage) {
    *BattleState::stage = stage;
    TransitionEffect::LoadScene(scene);
}

}  // namespace redoubt
