/*
 * Takes an ability from the press of its button to its use or cancellation, with the observable
 * abilitySelect as the one record of what is being aimed. A press must pass the tutorial, the
 * player's AbilityController and the state of the map, in that order, and the first refusal ends
 * it with the selection unchanged.
 */
#include "battle/modes/common/ability_selection.h"

#include <algorithm>

#include "battle/abilities/ability_manager.h"
#include "battle/field/map_controller.h"
#include "battle/field/other_object_manager.h"
#include "battle/hud/ui_gameplay_view.h"
#include "battle/modes/common/battle_state.h"
#include "battle/turrets/tower_manager.h"
#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "framework/toast/toast_manager.h"
#include "player/controllers/ability_controller.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

/// The key of the toast that says what the map lacks for this ability; null when it lacks nothing.
const char* MissingTargetOf(AbilityIndex ability) {
    if (!IsApplyTurret(ability)) return nullptr;
    if (TowerManager::instance->lTurret.empty()) return "uitext_booster_require_to_place_turret_first";
    // Moving a turret needs both a turret and a free place to put it; the turret has been checked
    // above.
    if (ability == AbilityIndex::move_turret && MapController::instance->posEmptyGround.empty()) {
        return "uitext_booster_require_to_have_a_empty_ground";
    }
    return nullptr;
}

}  // namespace

void AbilitySelection::SetAbilitySelect(AbilityIndex ability) {
    if (!Tutorial().IsCanPressAbility(ability)) return;
    if (!AbilityController::IsAllowSelectAbility(ability)) return AbilityManager::ShowPopupAddAbility(ability).Forget();
    if (const char* missing = MissingTargetOf(ability)) return ToastManager::DisplayToast(missing);

    // Pressing the selected ability again deselects it, and that press ends the tutorial step too.
    abilitySelect.Set(IsSelectAbility(ability) ? AbilityIndex::none : ability);
    Tutorial().EndStepTutorial(true);
}

void AbilitySelection::DisAbilitySelect(AbilityIndex ability, bool runCooldown) {
    const auto* row = ConfigManager::GetConfig<AbilityConfig>().GetObj(GetObjectIndex(ability));
    // Without a config row no cooldown starts, but the selection is still cleared below.
    if (row && runCooldown) {
        UIGameplayView& hud = *UIGameplayView::instance;
        // An ability in the bag locks the bag through the HUD, while one outside it cools down by
        // itself. A HUD without a bag returns an empty list, so there the second branch is taken.
        if (std::ranges::count(hud.GetAbilityBottom(), ability) > 0) {
            hud.StartCooldownInventory(row->GetCooldownTime(state.gameModeType));
        } else {
            AbilityManager::instance->ResetCooldown(ability);
        }
    }
    abilitySelect.Set(AbilityIndex::none);
}

void AbilitySelection::SpawnItemSelectAbility(AbilityIndex ability) {
    using enum AbilityIndex;
    OtherObjectManager& marks = *OtherObjectManager::instance;
    switch (ability) {
        case mine:
        case teleport:
        case emp_bomb:
        case gas:
        case barricade: return marks.SpawnItemSelectPaths();
        case change_turret:
        case hero:
        case move_turret: return marks.SpawnItemSelectTurret();
        case hammer: return marks.SpawnItemSelectObstacle();
        // The remaining abilities get no marks on the map.
        default: return;
    }
}

}  // namespace redoubt
