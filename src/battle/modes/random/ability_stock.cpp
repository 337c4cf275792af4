/*
 * Holds the amounts of a run's ability items and spends the battle's currency on the next item of
 * a repeating list. The price is taken at once, while the item is added when the HUD's animation
 * calls back, unless a reset came in between.
 */
#include "battle/modes/random/ability_stock.h"

#include "battle/hud/random/ui_gameplay_random_view.h"
#include "battle/modes/common/battle_state.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "config/tables/random_mode_item_configs.h"
#include "config/tables/row_tools.h"
#include "player/models/records.h"

namespace redoubt {

ObjAbilityRandomMode& AbilityStock::GetObjAbilityRandomMode(AbilityIndex ability) {
    return FindOrAddRecord(lAbility, &ObjAbilityRandomMode::abilityType, ability);
}

void AbilityStock::ResetAbility() {
    deliveries.Cancel();
    indexAutoPurchasedItem = 1;
    // The entries are zeroed and not erased, because references to their amounts may be held
    // elsewhere.
    for (ObjAbilityRandomMode& entry : lAbility) entry.amount.Set(0);
}

void AbilityStock::AutoPurchaseAbility(std::int64_t balance) {
    const auto& general = ConfigManager::GetConfig<GeneralConfig>();
    const ObjectIndex item = general.GetAutoPurchaseItem(indexAutoPurchasedItem);
    const auto* row = ConfigManager::GetConfig<RandomModeShopConfig>().GetShopCfg(EnumName(item));
    const int price = Required(row, "the battle's shop does not sell {}", EnumName(item)).purchasePrice;
    if (balance < price) return;

    // Moved on before paying, as the payment calls this method again and would otherwise buy the
    // same item. With a maximum of 5, item 5 is followed by 1.
    if (++indexAutoPurchasedItem > general.random_mode_purchase_item_max_number_item_applied())
        indexAutoPurchasedItem = 1;
    state.SubCurrency(price);
    const AbilityIndex ability = GetAbilityType(item);
    // The token is taken at launch and checked before `this` is used, so an animation that
    // outlasts a reset or the stock itself adds nothing.
    UIGameplayRandomView::Get().SpawnAnimAddAbility(ability, price, 1, [this, ability, delivery = deliveries.Token()] {
        if (!delivery.IsCancelled()) AddAbility(ability, 1);
    });
}

}  // namespace redoubt
