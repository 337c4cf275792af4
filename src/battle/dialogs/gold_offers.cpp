/*
 * Builds two ad offers and grants each reward in the callback of its ad request. The base class
 * lays out the dialog and sends a press of its button to Take, which each offer overrides. Amounts
 * come from the general config for the mode being played. The battle is used without a null check,
 * so both offers need a running one.
 */
#include "battle/dialogs/gold_offers.h"

#include "battle/hud/battle_currency.h"
#include "battle/modes/game_play_manager.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "online/ads/watch_ads_manager.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

// Serves both the label and the grant, so the amount shown and the amount paid follow one rule.
int GoldPlusAmount() {
    return ConfigManager::GetConfig<GeneralConfig>().GetAddBuffReceiveGold(GamePlayManager::instance->gameModeType);
}

}  // namespace

// Binds btnWatchAd, to which Start subscribes, so the Build of a derived offer has to return a
// view made here.
View GoldOfferPopup::Offer(const std::string& titleKey, const View& picture, const Views& description) {
    return Dialog(titleKey,
                  Column(Gap::Large, Stack(Rays(400), picture).Height(230), Well(Column(Gap::Small, description)),
                         ButtonRow(PrimaryButton("uitext_get_common")
                                       .Add(Tag("uitext_common_free", Tone::amber))
                                       .MinSize(400, 108)
                                       .BIND(btnWatchAd))),
                  {.width = 1000});
}

void GoldOfferPopup::Start() {
    PausingPopup::Start();
    Subscribe(btnWatchAd->onClick, [this] { Take(); });
}

View PopupAdGoldBuff::Build() {
    const std::int64_t amount = ConfigManager::GetConfig<GeneralConfig>().GetAdBuffAdd(
        AdBuffType::buff_gold_kill_object, GamePlayManager::instance->gameModeType);
    const char* key = IsRandomBattle() ? "uitext_ad_buff_increase_eagle_gold_from_kill_object_add"
                                       : "uitext_ad_buff_increase_gold_from_kill_object_add";
    const View picture = GoldBuffIcon(220);
    return Offer("uitext_free_buff_title", picture, {Label(key, TextStyle::Body, {amount}).Name("txtName")});
}

void PopupAdGoldBuff::Take() {
    WatchAdsManager::instance->ShowRewarded(
        WatchAdsLocation::BuffIncreaseGold, {{"buff_gold_kill_object", 1}}, [this](const std::string&) {
            // Nothing is granted before this callback runs. Until then the buff is not active and
            // the dialog has not been told to close.
            GamePlayManager::instance->AddAmountAd(1);
            GamePlayManager::instance->buffActivatingRx.Add(AdBuffType::buff_gold_kill_object);
            AudioController::PlaySound(AudioKey::reward);
            ClosePopup();
        });
}

View PopupAdGoldPlus::Build() {
    const char* key = IsRandomBattle() ? "uitext_ad_reward_receive_eagle_coin" : "uitext_ad_reward_receive_gold";
    // Read once, as the dialog is built, so the label does not follow later changes. A grant
    // closes the dialog, and the next one reads the new number.
    const int offersLeft = GamePlayManager::instance->amountReceviedGold.Get();
    const View heap = Row(70, BattleCurrencyIcon(130).Rotated(16), BattleCurrencyIcon(130).Rotated(-16),
                          BattleCurrencyIcon(190).Pin(Anchor::Center))
                          .Centered();
    return Offer(
        "uitext_free_reward_title", heap,
        {Label(key, TextStyle::Body, {GoldPlusAmount()}).Name("txtName"),
         Label("uitext_free_reward_receive_gold_available", TextStyle::Note, {offersLeft}).Name("txtAvaiable")});
}

void PopupAdGoldPlus::Take() {
    // Fetched before the ad and captured by value, so the request and the grant use the same
    // number: if it is 50, the request names 50 and 50 is added.
    const int amount = GoldPlusAmount();
    WatchAdsManager::instance->ShowRewarded(WatchAdsLocation::BuffAddGold, {{"crystal", amount}},
                                            [this, amount](const std::string&) {
                                                GamePlayManager::instance->AddAmountAd(1);
                                                GamePlayManager::instance->AddCurrency(amount);
                                                // An offer is used up by the grant and not by the
                                                // press, so 3 offers become 2 only once the reward
                                                // has arrived.
                                                GamePlayManager::instance->amountReceviedGold.Add(-1);
                                                AudioController::PlaySound(AudioKey::coin);
                                                ClosePopup();
                                            });
}

}  // namespace redoubt
