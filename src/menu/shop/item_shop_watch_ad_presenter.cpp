/*
 * Gives a shop row's reward in return for a watched ad. `HandleBuy` checks the daily stock and
 * starts the ad, whose callback runs `Grant`; that saves the reward together with the used stock
 * before anything is reported or shown. The wait between ads is a cover that `UpdateUICooldown`
 * recomputes on each tick from the time of the last one.
 */
#include "menu/shop/item_shop_watch_ad_presenter.h"

#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "config/tables/shop_configs.h"
#include "engine/core/numbers.h"
#include "engine/core/stream.h"
#include "menu/hub/menu_views.h"
#include "menu/hub/report_gain.h"
#include "menu/shop/shop_views.h"
#include "online/ads/watch_ads_manager.h"
#include "player/controllers/required.h"
#include "player/controllers/reward_controller.h"
#include "player/controllers/shop_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/models/shop_model.h"
#include "player/saves/player_model_manager.h"
#include "widgets/dialogs/unsaved_purchase.h"

namespace redoubt {

View ItemShopWatchAdPresenter::Build() {
    const View picture = BuildPicture(Showcase(Picture("ui-sprite/gold/icon-currency-4").BIND(iconGold), Theme::good));
    const View watch = BuyButton(Tone::violet, Glyph("ad")).Add(Label("uitext_common_free", TextStyle::Button));
    return BuildCard(Tone::green, BuildLimit(), Column(Gap::Tiny, picture, watch.BIND(btnBuy)))
        .Add(CardCover("clock", Value({}, TextStyle::Heading).BIND(txtTimeCooldown)).BIND(objectCooldown));
}

void ItemShopWatchAdPresenter::SetData(const ShopConfigItem& row) {
    ItemShopPresenter::SetData(row);
    // Set before the first `UpdateUICooldown`, which uses it to choose between two cooldowns. It
    // also hides the information button, as gold is no ability to explain.
    isRewardGold = row.index == "gold_ad";
    btnInfo->SetActive(!isRewardGold);
    txtAmountCanBuy->SetActive(isDailyItem);
    // Called once directly, so that the cover is right before the first tick of the interval.
    UpdateUICooldown();
    Subscribe(Interval(1), [this] { UpdateUICooldown(); });
}

void ItemShopWatchAdPresenter::SetImageIcon() {
    // For gold the sprite given in `Build` stays. The test reads the row and not `isRewardGold`,
    // which is not yet set when the base `SetData` calls this hook.
    if (shopConfigItem->resource_file != "gold")
        iconGold->SetSprite(AssetManager::LoadItemIcon(shopConfigItem->resource_file));
}

void ItemShopWatchAdPresenter::UpdateUICooldown() {
    const std::string& index = shopConfigItem->index;
    // A row without a daily record throws here, which is why the row has to be a daily one.
    const DateTime lastWatched = Required(ShopController::GetDailyItem(index), "daily stock", index).lastTimeBuy;
    const int cooldown = ConfigManager::GetConfig<GeneralConfig>().GetTimeCooldownAdShop(isRewardGold);
    // The time left is the cooldown minus the seconds passed: 300 less 120.5 is 179.5, cut to 179.
    // A remainder below one second becomes 0 and lifts the cover.
    const auto left = TruncateTo<std::int64_t>(cooldown - (TimeMenuController::UtcNow() - lastWatched).TotalSeconds());
    if (left > 0) txtTimeCooldown->SetText(CountdownText(left));
    // Once the day's stock is gone the clock stays hidden, because the sold-out cover applies and
    // waiting would not help.
    objectCooldown->SetActive(left > 0 && IsCanBuyDailyItem());
}

void ItemShopWatchAdPresenter::HandleBuy() {
    // The stock is checked before the ad starts, but it is not taken until `Grant`, so an ad that
    // never reaches the callback costs nothing.
    if (!IsCanBuyDailyItem()) return;
    WatchAdsManager::instance->ShowRewarded(WatchAdsLocation::ShopAd,
                                            {{shopConfigItem->index, shopConfigItem->item_count}},
                                            [this](const std::string& adId) { Grant(adId); });
}

void ItemShopWatchAdPresenter::Grant(const std::string& adId) {
    const ShopConfigItem& row = *shopConfigItem;
    try {
        // Reward and stock share one save. Apart, a failure between them could give the reward
        // without using the stock, or the reverse.
        PlayerModelManager::instance->SaveTogether([&] {
            RewardController::AddItem(row.index, row.item_count);
            HandleDailyItem();
        });
    } catch (const std::exception& error) {
        // The reward stays to be taken, and its stock with it.
        return TellUnsavedPurchase(row.index, error, "uitext_save_failed");
    }
    // Told once the reward is saved, so that one that is not is not reported.
    ReportGain(row.index, row.item_count, {.reason = "AdsReward", .reasonDetail = "ShopAd", .adId = adId});
    // Only the cover enforces the wait, so it cannot be left to the next tick.
    UpdateUICooldown();
    // One ad pays the row once, hence the count of 1: a row with `item_count` 5 shows 5.
    ShowReceviedReward(1);
    PlayerModelManager::UploadPlayerData().Forget();
}

}  // namespace redoubt
