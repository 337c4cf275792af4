/*
 * Carries a gold purchase from the card to the save. A press checks that one unit is affordable,
 * opens `PopupPurchase` with the largest quantity the gold and the row's limit allow, and gets the
 * chosen quantity back through a callback. `BuyItemByGold` then grants, charges and records the
 * sale in a single save, and shows and logs it after that save has succeeded. `SetData` must run
 * before the rest, because the other methods read the row it stores.
 */
#include "menu/shop/item_shop_gold_presenter.h"

#include "config/tables/shop_configs.h"
#include "engine/core/port.h"
#include "menu/shop/popup_purchase.h"
#include "menu/shop/shop_views.h"
#include "online/analytics/firebase_controller.h"
#include "player/controllers/ability_controller.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/shop_controller.h"
#include "player/controllers/statistic_controller.h"
#include "player/ports/running_battle.h"
#include "player/saves/player_model_manager.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/dialogs/unsaved_purchase.h"
#include "widgets/localization/localize_helper.h"

namespace redoubt {

// Divides the gold by the price and caps the result. With 1000 gold, a price of 300 and a limit of
// 2, the division gives 3 and the cap makes it 2. A price of zero yields 0 instead of a division
// by zero.
int MaxQuantityForGold(const ShopConfigItem& row, std::int64_t gold) {
    const int price = row.GetPricePurchase();
    if (price == 0) return 0;
    // Without a limit of its own, a row is capped so that quantity times `item_count` still fits
    // an int: for 5 items a unit that is 429496729. The `max` keeps an `item_count` of zero from
    // being a divisor.
    const int countable = std::numeric_limits<int>::max() / std::max(1, row.item_count);
    const int limit = row.buy_limit == BuyLimit::none ? countable : row.buy_limit_count;
    // The comparison is made in 64 bits and narrowed afterwards, when the int limit already bounds
    // the result from above.
    return static_cast<int>(std::min<std::int64_t>(gold / price, limit));
}

View ItemShopGoldPresenter::Build() {
    const View owned = Label("uitext_shop_owned", TextStyle::Small, {0}).TextSize(26).Tint(Theme::softText);
    const View buy = BuyButton(Tone::green, PriceTag("gold", Value({}, TextStyle::Button).BIND(txtPriceIcon)));
    return BuildCard(Tone::blue, owned.BIND(txtAvaiable),
                     Column(Gap::Tiny, BuildPicture(Showcase(Picture().BIND(iconGold), Theme::accent)), BuildLimit(),
                            Greyable(buy, grayscaleBtn).BIND(btnBuy)));
}

void ItemShopGoldPresenter::SetData(const ShopConfigItem& row) {
    ItemShopPresenter::SetData(row);
    const bool isItem = row.category == CategoryType::item;
    btnInfo->SetActive(isItem);
    txtAvaiable->SetActive(isItem);
    if (row.purchase_item == PurchaseType::gold) {
        // Only the look follows the gold here. A press on the grey button still reaches
        // `HandleBuyByGold`, which answers a shortage with a sound and a toast.
        Subscribe(CurrencyController::GetCurrencyGoldRx(),
                  [this] { grayscaleBtn->grayscale = IsCanBuyGold(1) ? 0 : 1; });
    }
    // Null stands both for a row that is no item and for an ability without a count; in either
    // case there is no stock to follow.
    if (const auto* stock = isItem ? AbilityController::GetCount(GetAbilityType(row.index)) : nullptr)
        Subscribe(*stock, [this](int count) { txtAvaiable->SetParameters({count}); });
}

void ItemShopGoldPresenter::SetText() {
    txtPriceIcon->SetText(shopConfigItem->purchase_price);
}

void ItemShopGoldPresenter::SetImageIcon() {
    iconGold->SetSprite(AssetManager::LoadAbilityIcon(shopConfigItem->resource_file));
}

bool ItemShopGoldPresenter::IsCanBuyGold(int count) const {
    // The count is widened before the multiplication, so 3000 units at 1000000 each compare as
    // 3000000000 instead of overflowing an int.
    return CurrencyController::GetCurrencyGold() >= std::int64_t{count} * shopConfigItem->GetPricePurchase();
}

void ItemShopGoldPresenter::HandleBuyByGold(int count) {
    if (!IsCanBuyGold(count)) {
        AudioController::PlaySound(AudioKey::denied);
        return ToastManager::DisplayToast(LocalizeHelper::TEXT_INSUFFICIENT_GOLD);
    }
    const int most = MaxQuantityForGold(*shopConfigItem, CurrencyController::GetCurrencyGold());
    // The popup keeps this callback until the player decides, so the card is held by a `Ref` and
    // checked before use.
    PopupManager::OpenPopup<PopupPurchase>().Setup(*shopConfigItem, most, [self = Ref(this)](int quantity) {
        if (self) self->BuyItemByGold(quantity);
    });
}

void ItemShopGoldPresenter::BuyItemByGold(int count) {
    constexpr const char* reason = "CrystalShop";
    const ShopConfigItem& row = *shopConfigItem;
    const AbilityIndex ability = GetAbilityType(row.index);
    const std::int64_t cost = std::int64_t{count} * row.GetPricePurchase();
    // A quantity counts units of the row, not items. Buying 3 of a row with `item_count` 5 adds 15
    // to the ability, while the shop record grows by 3 and the cost is three times the price.
    const int units = count * row.item_count;
    const std::string saleId = FirebaseController::GenerateLogID();
    // The split of the cost is taken before the gold is charged, and logged only once the purchase
    // is saved.
    const auto [freeUse, paidUse] = StatisticController::GetGoldUse(cost);

    try {
        PlayerModelManager::instance->SaveTogether([&] {
            AbilityController::AddAbility(ability, units);
            CurrencyController::SubCurrencyGold(cost);
            ShopController::AddShopGoldItem(row.index, count);
        });
    } catch (const std::exception& error) {
        // A random run keeps the items in a stock of its own, which no save holds and so none puts back.
        if (Port<RunningBattlePort>::Get().GetItemAbility(ability)) AbilityController::AddAbility(ability, -units);
        // Returning here skips the reward popup, the analytics and the upload, so a purchase that
        // failed to save is not announced anywhere as made.
        return TellUnsavedPurchase(fmt::format("{} x{}", row.index, count), error);
    }
    ShowReceviedReward(count);

    FirebaseController& analytics = *FirebaseController::instance;
    analytics.LogEventMoneyUse(
        {.freeUse = freeUse, .paidUse = paidUse, .reason = reason, .reasonDetail = row.index, .saleId = saleId});
    // A row whose index maps to no ability is logged as spending alone. Otherwise both events
    // carry the same `saleId`, which ties the items to the gold paid for them.
    if (ability != AbilityIndex::none) {
        StatisticController::AddStatistic(StatisticType::item_purchased, units);
        analytics.LogEventResource(
            {.ability = ability, .delta = units, .reason = reason, .reasonDetail = row.index, .saleId = saleId});
    }
    PlayerModelManager::UploadPlayerData().Forget();
}

}  // namespace redoubt
