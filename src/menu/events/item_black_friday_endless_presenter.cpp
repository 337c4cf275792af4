/*
 * Shows one step of the reward chain as a card, from which the player claims a free reward or buys
 * one in the store. Build binds the nodes and SetData fills them, so it has to come second. From
 * then on the step before decides the state: a change in its bought count goes through
 * SetUIRealTime, which sets the padlock, the texts and the colours together. The card does not
 * remove itself; its owner reads RewardsToShow and then awaits DestroyItem.
 */
#include "menu/events/item_black_friday_endless_presenter.h"

#include "config/config_manager.h"
#include "engine/tween/tween.h"
#include "menu/shop/shop_views.h"
#include "online/vendors/in_app_store.h"
#include "player/controllers/event_controller.h"
#include "player/controllers/required.h"
#include "player/models/event_models.h"
#include "player/saves/player_model_manager.h"
#include "widgets/dialogs/unsaved_purchase.h"
#include "widgets/rewards/popup_info.h"

namespace redoubt {

namespace {

constexpr float animDuration = 0.3f;
constexpr float sizeHave1Reward = 130, largestOfSeveral = 116, rewardsWidth = 360;

struct StepLook {
    Tone face;
    Color slot, title;
};

constexpr StepLook cashLook{Tone::violet, Color::Hex(0xf0c0ff), Theme::gold};
constexpr StepLook claimableLook{Tone::green, Color::Hex(0xa8ffc4), Theme::text};
constexpr StepLook lockedLook{Tone::slate, Color::White(), Theme::softText};

}  // namespace

View ItemBlackFridayEndlessPresenter::Build() {
    const View padlock = View().Add(LockVeil().Tint(Color::Clear()).BIND(itemLock)).Size(80).Pin(Anchor::Left, {4, 6});
    // Both buttons are stacked in the same place with the padlock on top, and SetData picks the
    // button that shows.
    const View buttons = Stack(
        BuyButton(Tone::green, PlayerText({}, TextStyle::Button).BIND(txtPriceCash)).BIND(btnCash),
        BuyButton(Tone::green, Label({}, TextStyle::Button).BIND(txtFree)).BIND(btnFree), padlock.BIND(objCondition));
    const View rewards = GrandShowcase({}, Theme::gold).Fill().BIND(vfxFrameCash);
    return ProductCard(Tone::slate, Label({}, TextStyle::Small).BIND(txtName))
        .Add(View().Add(rewards, Row(Gap::None).Centered().BIND(parentReward)).Grow(), buttons.Height(Theme::touchSize),
             Highlight().BIND(vfxCanClaim),
             DiscountTag(Label("uitext_event_discount", TextStyle::Small, {0}).BIND(txtDiscount))
                 .Pin(Anchor::BottomRight, {Gap::Small, 64})
                 .BIND(layoutDiscount))
        .Size(size.x, size.y)
        .BIND(imgBg);
}

// Meant for one call per step: it adds reward slots and click handlers without removing earlier
// ones. The config rows are kept by pointer, so they must outlive the step.
void ItemBlackFridayEndlessPresenter::SetData(const InputRewardBlackFridayEndless& input) {
    endlessRewardCfg = input.itemCfg;
    const EventEndlessRewardConfigItem& row = *input.itemCfg;
    // The step's row and its package share one index.
    eventDetail = &Required(ConfigManager::GetConfig<EventPackageConfig>().GetItem(row.index), "package", row.index);
    GetNode().name = row.index;
    txtName->SetKey(row.resource_name);
    btnCash->SetActive(IsCash());
    vfxFrameCash->SetActive(IsCash());
    // A price in cash shows btnCash and no price shows btnFree; a row with any other purchase type
    // shows neither.
    btnFree->SetActive(row.purchase_item == PurchaseType::none);
    if (IsCash()) txtPriceCash->SetText(Store().PriceText(row.productId()));
    layoutDiscount->SetActive(row.isHaveDiscount());
    // The row holds a fraction, so 0.25 is shown as 25.
    txtDiscount->SetParameters({row.percentage_discount * 100});
    // The slots must exist before SetUIRealTime runs, since it colours those in listReward.
    ShowReward();

    // This step opens when the one before it can no longer be claimed, so the test is negated. It
    // is made again whenever that step's bought count changes.
    if (const auto* previous = input.prevItemCfg) {
        const auto& claims = EventController::GetEventEndlessDetailModelItem(EventController::GetBlackFridayEndlessId(),
                                                                             previous->index);
        Subscribe(claims.amountBuyedRx,
                  [this, previous] { SetUIRealTime(!EventController::IsCanClaimEventEndlessReward(*previous)); });
    } else {
        // The first step has nothing to wait for.
        SetUIRealTime(true);
    }

    // The captured row refers to the config and not to input, so the handlers outlast this call.
    Subscribe(btnFree->onClick, [this, &row] {
        if (!IsCanPress()) return;
        try {
            // The claim runs inside the save, so a standard exception from either ends in the
            // catch below.
            PlayerModelManager::instance->SaveTogether([&] { EventController::ClaimEventEndlessReward(row.index); });
        } catch (const std::exception& error) {
            // The step stays to be claimed.
            TellUnsavedPurchase(row.index, error, "uitext_save_failed");
        }
    });
    Subscribe(btnCash->onClick, [this, &row] {
        if (IsCanPress()) Store().Purchase(row.productId());
    });
}

bool ItemBlackFridayEndlessPresenter::IsCanPress() const {
    // A used-up step is still on screen while it shrinks.
    return isCanClaim && EventController::IsCanClaimEventEndlessReward(*endlessRewardCfg);
}

void ItemBlackFridayEndlessPresenter::ShowReward() {
    const auto& rewards = eventDetail->ListReward();
    const auto count = static_cast<float>(rewards.size());
    for (const auto& reward : rewards)
        RewardSlot(reward, count == 1 ? sizeHave1Reward : std::min(largestOfSeveral, rewardsWidth / count))
            .AddTo(*parentReward);
}

View ItemBlackFridayEndlessPresenter::RewardSlot(const EventPackageConfigItem::RewardItem& reward, float side) {
    const bool isRewardGold = reward.objectIndex == "gold";
    const Sprite sprite = isRewardGold ? AssetManager::LoadIconGold(reward.resourceFile)
                                       : AssetManager::LoadAbilityIcon(reward.resourceFile);
    const View icon = Picture().Then([sprite](Node& node) { node.Require<Image>().SetSprite(sprite); });
    // The number shrinks with its slot, but not below 26: a side of 130 gives about 36, and a side
    // of 90 gives 25, which is raised to 26.
    const View amount = Value(std::to_string(reward.count), TextStyle::Heading).TextSize(std::max(26.f, side / 3.6f));
    // Gold gets no info button and is not put in listReward, so its look stays the same when the
    // step locks or unlocks.
    if (isRewardGold) return Showcase(icon, Theme::gold).Grow(0).Add(amount.Pin(Anchor::Bottom)).Size(side);

    const View info = Glyph("info", side * 0.3f).Tint(Theme::accent).Pin(Anchor::TopLeft, {2, -2});
    // The slot is bound inside the button, so that SetUIRealTime can colour it later.
    return Pressable(ItemSlot(icon, amount, side).Add(info).BIND(listReward))
        .Name("btnInfo")
        .Then([this, name = reward.objectIndex](Node& node) {
            Subscribe(node.Require<Button>().onClick, [name] { PopupInfo::ShowAbility(name); });
        });
}

void ItemBlackFridayEndlessPresenter::SetUIRealTime(bool canClaim) {
    // Stored first, because SetLock reads it.
    isCanClaim = canClaim;
    SetLock();
    txtFree->SetKey(canClaim ? "uitext_common_claim_btn" : "uitext_common_free");
    vfxCanClaim->SetActive(canClaim);

    // A cash step keeps its own look even when locked; the padlock and the grey button then show
    // its state.
    const StepLook& look = IsCash() ? cashLook : canClaim ? claimableLook : lockedLook;
    imgBg->SetSprite(Sprite(ProductFace(look.face)));
    txtName->label().color = look.title;
    for (const auto& slot : listReward) slot->color = look.slot;
    for (const auto& button : {btnCash, btnFree}) SetTone(*button, canClaim ? Tone::green : Tone::slate);
    // Cleared last, since SetLock has to see the first call as the first.
    isFirstSetUI = false;
}

void ItemBlackFridayEndlessPresenter::SetLock() {
    // The first state is shown as it is, without an animation; a later unlock is animated.
    if (isFirstSetUI) return objCondition->SetActive(!isCanClaim);
    // Locked again, as when the step before it could not be saved.
    if (!isCanClaim) {
        // An unlock that is still running ends by hiding the padlock, so it is stopped before the
        // padlock is shown again.
        itemLock->StopUnlock();
        return objCondition->SetActive(true);
    }
    // The padlock is hidden by the callback and not at once, so that the animation can be seen.
    itemLock->RunAnimUnlock([this] { objCondition->SetActive(false); });
}

OrderedMap<std::string, int> ItemBlackFridayEndlessPresenter::RewardsToShow() const {
    return IsCash() ? OrderedMap<std::string, int>() : eventDetail->GetRewardDict();
}

Task<> ItemBlackFridayEndlessPresenter::DestroyItem() {
    // The node is destroyed after the tween has completed, as the tween still scales it until
    // then.
    co_await TweenScale(GetNode(), 0, animDuration).SetEase(Ease::Linear).Completion();
    GetNode().Destroy();
}

}  // namespace redoubt
