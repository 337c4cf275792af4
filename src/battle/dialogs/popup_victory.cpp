/*
 * Builds the dialogs that end a won battle and lead back to the menu when closed. For a stage,
 * SetData writes the earnings and keeps their total and the star count; once the opening animation
 * is over, the stars light up one after another. The bonus offer runs from AskForBonus through a
 * rewarded ad to PayBonus, which saves the gold before it changes anything on the screen. The
 * shown total comes from retLast, so ShowTotal must follow each change to it.
 */
#include "battle/dialogs/popup_victory.h"

#include "battle/dialogs/first_clear_rewards.h"
#include "battle/dialogs/result_dialog.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "engine/core/enum_names.h"
#include "engine/core/numbers.h"
#include "engine/ui/graphics/ui_particles.h"
#include "online/ads/watch_ads_manager.h"
#include "online/analytics/firebase_controller.h"
#include "player/controllers/currency_controller.h"
#include "player/saves/player_model_manager.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/dialogs/unsaved_purchase.h"
#include "widgets/kit.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

constexpr float scaleStar = 1.5f, durationScaleStar = 0.3f, durationScale = 0.1f;

// Applies to the whole victory, not to the extra part alone: a multiplier of 2 means that the ad
// adds as much gold again as was earned.
float BonusMultiplier() {
    return ConfigManager::GetConfig<GeneralConfig>().ad_victory_receive_extra_gold_after_watch_ad();
}

View OkButton() {
    return Closing(PrimaryButton("menu_ok_btn")).MinSize(360, 108).Name("btnOk");
}

// Turns a star from its black tint to white, which lets the sprite's own colours through, and
// hangs a burst of sparkles on the star's node.
void Light(Image& star) {
    star.color = Color::White();
    AudioController::PlaySound(AudioKey::star);
    ParticleSettings sparkles{.sprite = Sprite("battle/fx/twinkle"),
                              .additive = true,
                              .bursts = {{0, 14}},
                              .lifetime = {0.4f, 0.8f},
                              .radius = 20,
                              .speed = {160, 380},
                              .drag = 3,
                              .size = {22, 44},
                              .color = Theme::gold};
    View().With<UiParticles>(std::move(sparkles)).Untouchable().AddTo(star.GetNode());
}

}  // namespace

void VictoryDialog::OnClosePopup(bool isRunAnim) {
    LoadSceneMenuFromGameplay();
    BasePopup::OnClosePopup(isRunAnim);
}

View PopupVictory::Build() {
    const View bonus =
        GlyphButton(Tone::violet, "sparkle", "uitext_common_free").Add(PriceTag("gold", Value().BIND(txtRewardAds)));
    // The confirmation takes the button's place, so that OK does not slide under a second tap.
    const View offer = Stack(bonus.BIND(btnWatchAds), Label({}).Tint(Theme::good).Hidden().BIND(txtBonusAds))
                           .Size(440, 108)
                           .Name("layoutFree");
    // The bound reference is to the ad component on the button, not to the button itself, so that
    // PayBonus can call off the ad.
    const View ok = OkButton().With<ButtonWatchAds>(LocationUI::victory_popup, ActionClick::click_ok_btn);
    return ResultDialog(Outcome::Victory, {StarArc()},
                        {Earnings(), Make<GroupFirstClearRewardPresenter>().BIND(groupFirstClearReward)},
                        ButtonRow(offer, ok.BIND(btnOk)));
}

View PopupVictory::StarArc() {
    const auto star = [this](float size, float tilt) {
        // The greyed star behind is the empty setting, and the star bound for lighting lies over
        // it at 0.84 of its size: 126 in a setting of 150. It starts out black, so an unearned
        // star stays a dark shape.
        const View setting = Icon("star", size).Then([](Node& node) { node.Require<Image>().grayscale = 1; });
        return Stack(setting.Tint(Theme::mutedText), Icon("star", 0.84f * size).Tint(Color::Black()).BIND(stars))
            .Rotated(tilt);
    };
    return Row(Gap::None, star(150, 14), star(190, 0), star(150, -14)).Centered();
}

View PopupVictory::Earnings() {
    const auto line = [] { return Label({}).AlignText(Align::Start); };
    const View total = Row(Gap::Small, Label("uitext_victory_total", TextStyle::Heading), Spacer(), Icon("gold", 84),
                           Value({}, TextStyle::Display).TextSize(72).Tint(Theme::gold).BIND(txtCurrency));
    return Well(Column(Gap::Small, line().BIND(txtReward), line().BIND(txtBonus), Divider(), total))
        .Padding(Gap::Large, 24);
}

// Fills in what Build left blank, so it must come after Build. Rewards of 300 and 60 are shown on
// their own lines and add up to a total of +360.
void PopupVictory::SetData(int earnedStars, std::int64_t reward, std::int64_t rewardBonus, bool isFirstClear,
                           std::span<const StageConfigItem::FirstClearReward> firstClearRewards) {
    constexpr const char* star = "<sprite name=star_fill>";
    amountStar = earnedStars;
    // A first clear and a repeated one use different texts with the same three parameters: the
    // star count, the star's sprite tag and the gold.
    txtReward->SetKeyAndParameters(isFirstClear ? "menu_level_completed" : "menu_level_completed_try_time",
                                   {amountStar, star, reward});
    txtBonus->SetKeyAndParameters(isFirstClear ? "menu_health_bonus" : "menu_health_bonus_try_time",
                                  {amountStar, star, rewardBonus});
    retLast = static_cast<float>(reward + rewardBonus);
    ShowTotal();
    // The group is shown only if there is something in it. On a repeated clear it is hidden and
    // its data is not set.
    groupFirstClearReward->SetActive(isFirstClear && !firstClearRewards.empty());
    if (isFirstClear) groupFirstClearReward->SetData(firstClearRewards);
}

void PopupVictory::Start() {
    BasePopup::Start();
    txtRewardAds->SetText("X" + ShortestText(BonusMultiplier()));
    Subscribe(btnWatchAds->onClick, [this] { AskForBonus(); });
}

void PopupVictory::EffectStar(int count) {
    Sequence sequence(*this);
    // first() requires a count between 0 and the number of stars in the row, which is three. A
    // count of 0 gives an empty range and lights none.
    for (const Ref<Image>& star : std::span(stars).first(count)) {
        // Started from a callback and not appended, so the sequence does not wait for it. The next
        // star begins to grow while this one shrinks: three stars light up at 0, 0.3 and 0.6
        // seconds. The reference is captured by value, because the callbacks outlive the loop.
        const auto settle = [star] { TweenScale(star->GetNode(), 1, durationScale); };
        sequence.AppendCallback([star] { Light(*star); })
            .Append(TweenScale(star->GetNode(), scaleStar, durationScaleStar))
            .AppendCallback(settle);
    }
}

void PopupVictory::ShowTotal() {
    txtCurrency->SetText("+" + ShortestText(retLast));
}

void PopupVictory::AskForBonus() {
    // The multiplier includes the gold already paid, so 1 is taken off. A total of 125 with a
    // multiplier of 1.5 gives 62.5, and rounding halves to even makes that 62.
    const auto bonus = TruncateTo<std::int64_t>(RoundHalfEven(retLast * (BonusMultiplier() - 1)));
    // The amount is worked out before the ad and captured, so the gold paid afterwards is the same
    // figure that was passed along with the request.
    WatchAdsManager::instance->ShowRewarded(WatchAdsLocation::IncreaseRewardVictory,
                                            {{"crystal", static_cast<double>(bonus)}},
                                            [this, bonus](const std::string& logId) { PayBonus(bonus, logId); });
}

// Runs when the ad's reward is granted. The save comes first, and an error leaves before the
// label, the log entry and the total are touched.
void PopupVictory::PayBonus(std::int64_t bonus, const std::string& logId) {
    try {
        PlayerModelManager::instance->SaveTogether([bonus] { CurrencyController::AddCurrencyGold(bonus); });
    } catch (const std::exception& error) {
        // The offer stays, to be taken once the bonus can be saved.
        return TellUnsavedPurchase("the victory's bonus", error, "uitext_save_failed");
    }
    txtBonusAds->SetActive(true);
    txtBonusAds->SetKeyAndParameters("uitex_victory_bonus_free_desc", {bonus});
    FirebaseController::instance->LogEventMoney(
        {.delta = bonus,
         .reasonDetail = std::string(EnumName(WatchAdsLocation::IncreaseRewardVictory)),
         .adId = logId});
    // Hidden only once the gold is saved, so the bonus cannot be taken a second time. The label
    // made visible above now fills its place.
    btnWatchAds->SetActive(false);
    // Continuing the example, 125 and 62 make the total read +187.
    retLast += static_cast<float>(bonus);
    ShowTotal();
    // The player has just watched an ad, so the one attached to OK is called off.
    btnOk->CancelWatchAdInterstitial();
    AudioController::PlaySound(AudioKey::reward);
}

View PopupVictoryInfinite::Build() {
    // With no details, ResultDialog takes its narrow, single-column form.
    return ResultDialog(Outcome::Victory, {WavesCleared().BIND(txtClearWave)}, {}, ButtonRow(OkButton()));
}

void PopupVictoryInfinite::SetData(int amountClearWave) {
    // Replaces the 0 that WavesCleared puts in as a placeholder.
    txtClearWave->SetParameters({amountClearWave});
}

View PopupVictoryRandom::Build() {
    return ResultDialog(Outcome::Victory,
                        {WavesCleared().BIND(txtClearedWave), PriceTag("gold", Value("+0").BIND(txtReward))}, {},
                        ButtonRow(OkButton()));
}

}  // namespace redoubt
