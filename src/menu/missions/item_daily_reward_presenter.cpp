/*
 * Draws one day of the reward calendar and redraws it as its rewards are claimed. SetData compares
 * the day with today, fills the two halves with their items and subscribes to the day's two claim
 * flags. A change in either flag redraws both halves, because the ad half opens only once the free
 * one is taken. Clicks do not touch the look: they go to MissionController, and the card follows
 * the record's flags.
 */
#include "menu/missions/item_daily_reward_presenter.h"

#include "config/enums/abilities.h"
#include "config/tables/daily_reward_config.h"
#include "engine/core/stream.h"
#include "engine/ui/canvas.h"
#include "framework/assets/asset_manager.h"
#include "menu/missions/claim_buttons.h"
#include "online/ads/watch_ads_manager.h"
#include "player/controllers/mission_controller.h"
#include "player/models/mission_model.h"
#include "widgets/rewards/popup_info.h"

namespace redoubt {
namespace {

constexpr Color colorBlur = Color::Hex(0x6f7890);

// The card's own idea of today dates from SetData, so the controller is asked again at the click.
void ClaimFree(const DailyRewardConfigItem& row) {
    if (MissionController::IsCanClaimDailyFreeReward(row.day)) MissionController::ClaimDailyReward(row, false);
}

// The check comes before the ad, so that nobody watches one for a reward that can't be claimed.
// The callback runs later and holds the row by reference, so the row must still exist when the ad
// ends.
void ClaimForAd(const DailyRewardConfigItem& row) {
    if (!MissionController::IsCanClaimDailyAdsReward(row.day)) return;
    WatchAdsManager::instance->ShowRewarded(
        WatchAdsLocation::DailyReward, {{row.daily_ads_reward, row.amount_ads_value}},
        [&row](const std::string&) { MissionController::ClaimDailyReward(row, true); });
}

}  // namespace

/// Either half of a day.
class RewardPart : public Component {
public:
    // The halves differ in their button and caption, which are handed in here. The button is kept
    // until Build binds it.
    RewardPart(View claimButton, const char* captionKey)
        : claimButton(std::move(claimButton)), captionKey(captionKey) {}

    View Build() {
        const View info = Pressable(View().Add(Glyph("info", 36).BIND(objInfo).Pin(Anchor::TopRight))).BIND(btnInfo);
        const View prize = View().Height(176).With<CanvasGroup>().BIND(reward).Add(
            Rays(230).BIND(layoutHighlight), Icon("", 124).BIND(imgIcon).Pin(Anchor::Top, {0, -6}),
            Value().BIND(txtAmount).Pin(Anchor::Bottom), info);
        const View foot =
            View()
                .Height(Theme::touchSize)
                .Add(Label(captionKey, TextStyle::Note).BIND(txtCaption), claimButton.Bind(btnClaim, "btnClaim"),
                     Icon("check", 72).Pin(Anchor::Center).BIND(layoutClaimed));
        return Card(Column(Gap::None, prize, foot)).Padding({10, 10, 10, 14}).BIND(imgCard);
    }

    void SetItem(const std::string& item, int amount) {
        imgIcon->SetSprite(AssetManager::LoadItemIcon(item));
        txtAmount->SetText(CompositeFormat("X{0}", amount));
        objInfo->SetActive(GetAbilityType(item) != AbilityIndex::none);
        // The name is captured by copy, since the click can come long after the caller's string is
        // gone.
        Subscribe(btnInfo->onClick, [item] { PopupInfo::ShowAbility(item); });
    }

    // The foot shows one of three things: the button, the check or the caption. That holds because
    // the caller never passes claimed and claimable together. A missed day, Show(false, false,
    // true), gets the caption, grey colours and no info button.
    void Show(bool isClaimed, bool isClaimable, bool isOverdue) {
        layoutHighlight->SetActive(isClaimable);
        btnClaim->SetActive(isClaimable);
        layoutClaimed->SetActive(isClaimed);
        txtCaption->SetActive(!isClaimed && !isClaimable);
        btnInfo->SetActive(!isClaimed && !isOverdue);
        imgCard->SetSprite(Sprite(isClaimable ? "ui/kit/card_amber" : "ui/kit/card"));
        reward->tint = isClaimed ? colorBlur : Color::White();
        // Grey marks what was missed. A past reward that was claimed keeps its colours and gets
        // just the tint.
        reward->grayscale = imgCard->grayscale = isOverdue && !isClaimed ? 1 : 0;

        Node& icon = imgIcon->GetNode();
        // An earlier call may have left the icon pulsing. Without stopping it and resetting the
        // scale, a reward just claimed could go on pulsing or stay at an in-between size.
        KillTweens(icon);
        icon.SetLocalScale(1);
        if (isClaimable) Pulsing(View())(icon);
    }

    Ref<Button> btnClaim;

private:
    View claimButton;
    // A bare pointer, so the text must last until Build reads it.
    const char* captionKey;
    Ref<Image> imgCard, imgIcon;
    Ref<Text> txtAmount;
    Ref<CanvasGroup> reward;
    Ref<Node> layoutClaimed, layoutHighlight, txtCaption, objInfo;
    Ref<Button> btnInfo;
};

View ItemDailyRewardPresenter::Build() {
    const View day =
        Tag(Label("menu_daily_reward_day", TextStyle::Heading, {0}).TextSize(36).BIND(txtDay), Tone::slate);
    // A muted chevron with a gold one on top; SetData shows the gold one for days that have
    // passed.
    const View connector = Glyph("chevron_right", 44)
                               .Tint(Theme::mutedText)
                               .Add(Picture("ui/glyph/chevron_right").Tint(Theme::gold).BIND(layoutHightLightNextDay));
    return Column(Gap::Tiny, Highlight().BIND(layoutHightlight),
                  day.BIND(imgDay).Size(186, 64).Add(connector.BIND(layoutNextDay).Pin(Anchor::Right, {48, 0})),
                  Make<RewardPart>(FreeClaimButton(), LocalizeHelper::FREE_TEXT).BIND(freePart),
                  Make<RewardPart>(AdClaimButton(), "menu_daily_reward_bonus").BIND(adsPart))
        .Padding({Gap::Tiny, 8, Gap::Tiny, Gap::Tiny})
        .Width(220);
}

void ItemDailyRewardPresenter::SetData(const DailyRewardConfigItem& row, bool isEndDay) {
    const int today = MissionController::GetDayReceviedDailyRewardToDay();
    // With today at 3, day 2 is overdue and gets a slate tag, day 3 an amber one and day 4 a blue
    // one.
    const bool isOverdue = row.day < today, isToday = row.day == today;
    GetNode().name = "day" + std::to_string(row.day);
    txtDay->SetParameters({row.day});
    imgDay->SetSprite(Sprite(TonedSprite("tag", isToday ? Tone::amber : isOverdue ? Tone::slate : Tone::blue)));
    layoutHightlight->SetActive(isToday);
    layoutNextDay->SetActive(!isEndDay);
    layoutHightLightNextDay->SetActive(isOverdue);
    freePart->SetItem(row.daily_free_reward, row.amount_free_value);
    adsPart->SetItem(row.daily_ads_reward, row.amount_ads_value);

    const DailyRewardModelItem& record = MissionController::GetDailyReward(row.day);
    // Show is called nowhere else, so even the first look of the halves depends on this
    // subscription. The day's standing is copied in, while the record is held by reference to read
    // its current flags.
    Subscribe(AnyOf(record.isClaimed, record.isClaimedAds), [=, this, &record] {
        const bool hasFree = record.isClaimed.Get(), hasAds = record.isClaimedAds.Get();
        freePart->Show(hasFree, isToday && !hasFree, isOverdue);
        // Today with nothing claimed, the free half has its button and this one its caption. Once
        // the free reward is taken, that half shows its check and this one its button.
        adsPart->Show(hasAds, isToday && hasFree && !hasAds, isOverdue);
    });
    // Both handlers keep a reference to the row, so it must outlive the card; a temporary would
    // not do.
    Subscribe(freePart->btnClaim->onClick, [&row] { ClaimFree(row); });
    Subscribe(adsPart->btnClaim->onClick, [&row] { ClaimForAd(row); });
}

}  // namespace redoubt
