/*
 * Works out whether a run may be revived again and at what price, reading the general table afresh
 * at each call, so the answers follow the table, the stage and the public counters of the moment.
 */
#include "battle/modes/common/revive_terms.h"

#include <algorithm>

#include "battle/modes/common/battle_state.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "player/controllers/currency_controller.h"

namespace redoubt {

bool ReviveTerms::IsUnlimitResurrect() const {
    // A limit of 0 in the table stands for no limit. GetAmountRevivesLeft is then 0 or less, which
    // is why IsMaxResurrected asks this first.
    return IsFreeStage() || ConfigManager::GetConfig<GeneralConfig>().number_time_to_resurrect_in_a_stage() == 0;
}

bool ReviveTerms::IsMaxResurrected() const {
    return !IsUnlimitResurrect() && GetAmountRevivesLeft() <= 0;
}

int ReviveTerms::GetResurrectGold() const {
    if (IsFreeStage()) return 0;
    const auto& general = ConfigManager::GetConfig<GeneralConfig>();
    // Only paid revives raise the price: with 100 at first, 50 more each time and a cap of 180, it
    // runs 100, 150, 180.
    const int price =
        general.resource_cost_to_resurrect_init() + amountResurrectedGold * general.resource_cost_to_resurrect_add();
    return std::min(price, general.max_resource_cost_to_resurrect());
}

bool ReviveTerms::IsEnoughGold() const {
    return CurrencyController::GetCurrencyGold() >= GetResurrectGold();
}

int ReviveTerms::GetAmountRevivesLeft() const {
    return ConfigManager::GetConfig<GeneralConfig>().number_time_to_resurrect_in_a_stage() - amountResurrectedGold;
}

int ReviveTerms::GetAmountResurrect() const {
    return std::max(amountResurrectedGold, amountWatchRecory);
}

bool ReviveTerms::IsFreeStage() const {
    return state.gameModeType == GameModeType::normal &&
           *BattleState::stage <= ConfigManager::GetConfig<GeneralConfig>().max_stage_applied_for_free_revive();
}

}  // namespace redoubt
