/*
 * Turns reward names into gold, energy or ability counts. Currency names go straight to the
 * currency controller; the rest are expanded into item names, and each is resolved to an ability
 * and added.
 */
#include "player/controllers/reward_controller.h"

#include "engine/core/log.h"
#include "player/controllers/ability_controller.h"
#include "player/controllers/currency_controller.h"

namespace redoubt {

namespace {

constexpr std::string_view everyItem = "all_item";

}  // namespace

void RewardController::AddItem(std::string_view name, int amount) {
    if (name == "gold" || name == "gold_ad") return CurrencyController::AddCurrencyGold(amount);
    if (name == "energy_ad") return CurrencyController::AddCurrencyEnegry(amount);
    for (const std::string& item : GetListItem(name)) {
        const AbilityIndex ability = GetAbilityType(item);
        if (ability == AbilityIndex::none) Fail("\"{}\" is no reward", name);
        AbilityController::AddAbility(ability, amount);
    }
}

// Grants in the map's order with no rollback: when a name throws, the entries before it stay
// granted and those after it are not reached.
void RewardController::AddItems(const OrderedMap<std::string, int>& items) {
    for (const auto& [name, amount] : items) AddItem(name, amount);
}

std::vector<std::string> RewardController::GetListItem(std::string_view name) {
    if (name != everyItem) return {std::string(name)};
    std::vector<std::string> names;
    for (AbilityIndex ability : GetListAbilityCount()) names.push_back(GetIndexShop(ability));
    return names;
}

}  // namespace redoubt
