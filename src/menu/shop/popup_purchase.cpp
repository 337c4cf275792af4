/*
 * Lets the player choose a quantity and passes it to the caller after a second question. The
 * slider is the single source of the choice: the four step buttons move it, `EventChangeSlider`
 * turns its value into `amountSliderRx`, and the labels and button states follow that observable.
 * `Setup` must be called to give the popup its row, its maximum and the action to run. `Confirm`
 * reads the chosen amount and runs the action when the player agrees.
 */
#include "menu/shop/popup_purchase.h"

#include "config/tables/shop_configs.h"
#include "engine/core/numbers.h"
#include "engine/core/port.h"
#include "menu/shop/shop_views.h"
#include "player/ports/running_battle.h"
#include "widgets/dialogs/popup_yes_no_ok.h"
#include "widgets/localization/localize_helper.h"

namespace redoubt {

namespace {

bool IsRandomBattle() {
    return Port<RunningBattlePort>::Get().GameMode() == GameModeType::random;
}

}  // namespace

View PopupPurchase::Build() {
    const View item =
        ItemSlot(Picture("ui/icon/gift").BIND(imgIconBuy), Value({}, TextStyle::Heading).BIND(txtRewardAmount), 220);
    const View chosen = Value({}, TextStyle::Display).Tint(Theme::gold).BIND(txtAmountSelect);
    const View buy = PrimaryButton(Label(LocalizeHelper::BUY_TEXT, TextStyle::Button))
                         .Add(Icon("gold", 56).BIND(imgCurrency), Value({}, TextStyle::Button).BIND(txtCost))
                         .MinSize(420, 108);
    // There are two separate greys: the inner `grayBuy` follows the slider's value, while the
    // outer `btnGrayScale` is set by `Setup` when the maximum is zero.
    const View greyableBuy = Greyable(Stack(Greyable(buy, grayBuy).BIND(btnBuy)), btnGrayScale).Name("btnGrayScale");
    return Dialog("uitext_shop_purchase_title",
                  Column(Gap::Large, Well(Row(Gap::Huge, item, chosen.MinSize(300, 0)).Centered()), BuildQuantityBar(),
                         ButtonRow(greyableBuy)),
                  {.width = 1160});
}

View PopupPurchase::BuildQuantityBar() {
    return Row(Gap::Small, Greyable(SmallButton(Tone::blue, "uitext_shop_quantity_min"), grayMin).BIND(btnMin),
               Greyable(IconButton("minus", Tone::blue, Theme::touchSize), graySub).BIND(btnSub),
               SliderBar(Theme::gold).Grow().BIND(sldAmount),
               Greyable(IconButton("plus", Tone::blue, Theme::touchSize), grayAdd).BIND(btnAdd),
               Greyable(SmallButton(Tone::blue, "uitext_shop_quantity_max"), grayMax).BIND(btnMax));
}

void PopupPurchase::Start() {
    IsRandomBattle() ? PausingPopup::Start() : BasePopup::Start();
    imgCurrency->SetSprite(IsRandomBattle() ? iconRandomMode : iconNormal);
    Subscribe(amountSliderRx, [this](int amount) {
        // With a maximum of 5 and an amount of 1, only raising is possible. With a maximum of 0
        // the amount is still 1, so both tests fail and all four step buttons are off.
        const bool canLower = amount > MIN_SLIDER, canRaise = amount < maxAmount;
        for (const auto& less : {btnMin, btnSub}) less->SetInteractable(canLower);
        for (const auto& more : {btnMax, btnAdd}) more->SetInteractable(canRaise);
        for (const auto& grey : {grayMin, graySub}) grey->grayscale = canLower ? 0 : 1;
        for (const auto& grey : {grayMax, grayAdd}) grey->grayscale = canRaise ? 0 : 1;
    });
    Subscribe(btnMin->onClick, [this] { sldAmount->SetValue(MIN_SLIDER); });
    Subscribe(btnSub->onClick, [this] { sldAmount->SetValue(sldAmount->Value() - 1); });
    Subscribe(btnAdd->onClick, [this] { sldAmount->SetValue(sldAmount->Value() + 1); });
    Subscribe(btnMax->onClick, [this] { sldAmount->SetValue(sldAmount->MaxValue()); });
    Subscribe(sldAmount->onValueChanged, [this](float value) { EventChangeSlider(value); });
}

void PopupPurchase::Setup(const ShopConfigItem& row, int maxQuantity, BuyAction onBuy) {
    // Drops what an earlier `Setup` subscribed; otherwise the buy button would also run the
    // previous row's action.
    disposables.Clear();
    if (row.purchase_item == PurchaseType::gold) imgIconBuy->SetSprite(AssetManager::LoadAbilityIcon(row.index));
    txtRewardAmount->SetText(std::to_string(row.item_count));

    maxAmount = std::max(0, maxQuantity);
    sldAmount->SetWholeNumbers(true);
    // The slider works in floats, so a maximum of 429496729 becomes 429496736. `maxAmount` keeps
    // the exact number for `EventChangeSlider` to cap with.
    sldAmount->SetRange(0, static_cast<float>(maxAmount));
    sldAmount->SetValue(MIN_SLIDER);
    // Notifies even if the amount was 1 already, because the step buttons must be judged against
    // the new `maxAmount`, which therefore has to be set before.
    amountSliderRx.SetAndNotify(MIN_SLIDER);
    EventChangeSlider(sldAmount->Value());

    // Held in 64 bits so that the amount times the price below is too: 3 at 1000000000 each shows
    // 3000000000.
    const std::int64_t price = row.GetPricePurchase();
    if (maxAmount == 0) {
        // With nothing to buy, the popup shows the price of one unit beside "x0". The labels are
        // not subscribed, or the amount of 1 would overwrite them.
        txtAmountSelect->SetText("x0");
        btnGrayScale->grayscale = 1;
        txtCost->SetText(std::to_string(price));
    } else {
        disposables.Subscribe(amountSliderRx, [this, price](int amount) {
            txtAmountSelect->SetText(CompositeFormat("x{0}", amount));
            txtCost->SetText(std::to_string(amount * price));
        });
    }
    disposables.Subscribe(btnBuy->onClick, [this, onBuy = std::move(onBuy)] { Confirm(onBuy); });
}

void PopupPurchase::EventChangeSlider(float value) {
    // The range starts at 0, below the smallest choice, so a drag to the left end is sent back to
    // 1 and no amount is stored for it.
    if (value <= 0) return sldAmount->SetValue(MIN_SLIDER);
    // A value between 0 and 1 truncates to 0, which `Confirm` refuses, so the button turns grey
    // for it.
    grayBuy->grayscale = value < 1 ? 1 : 0;
    // As a float, a huge maximum may have been rounded up to more than the player can pay for.
    amountSliderRx.Set(std::min(TruncateTo(value), maxAmount));
}

void PopupPurchase::Confirm(const BuyAction& onBuy) {
    // The buy button stays subscribed even at a maximum of zero, so such a press arrives here and
    // must end before the question is asked.
    if (maxAmount == 0) {
        if (IsRandomBattle()) ToastManager::DisplayToast(LocalizeHelper::TEXT_INSUFFICIENT_GOLD_EAGLE);
        return;
    }
    if (amountSliderRx.Get() <= 0) return ToastManager::DisplayToast("uitext_select_popup_quantity_item_notice");
    // The question can outlast this popup, hence the check of `self`. The closure has its own copy
    // of the action and reads the amount when the player agrees, before the popup closes.
    const auto buy = [self = Ref(this), onBuy] {
        if (!self) return;
        if (onBuy) onBuy(self->amountSliderRx.Get());
        self->ClosePopup();
    };
    PopupYesNoOk::ShowYesNo("uitext_confirm_purchase_description", buy,
                            {.titleKey = "uitext_shop_confirm_purchase", .isIgoreCheckTutorial = true});
}

}  // namespace redoubt
