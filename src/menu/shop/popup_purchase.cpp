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
    const View chosen = Column(Gap::Tiny, Label({}, TextStyle::Heading).BIND(txtName),
                               Value({}, TextStyle::Display).Tint(Theme::gold).BIND(txtAmountSelect));
    const View buy = PrimaryButton(Label(LocalizeHelper::BUY_TEXT, TextStyle::Button))
                         .Add(Icon("gold", 56).Name("imgCurrency"), Value({}, TextStyle::Button).BIND(txtCost))
                         .MinSize(420, 108);
    return Dialog("uitext_shop_purchase_title",
                  Column(Gap::Large, Well(Row(Gap::Huge, item, chosen.MinSize(300, 0)).Centered()), BuildQuantityBar(),
                         ButtonRow(Greyable(buy, btnGrayScale).BIND(btnBuy))),
                  {.width = 1160});
}

View PopupPurchase::BuildQuantityBar() {
    return Row(Gap::Small, SmallButton(Tone::blue, "uitext_shop_quantity_min").BIND(btnMin),
               IconButton("minus", Tone::blue, Theme::touchSize).BIND(btnSub),
               SliderBar(Theme::gold).Grow().BIND(sldAmount),
               IconButton("plus", Tone::blue, Theme::touchSize).BIND(btnAdd),
               SmallButton(Tone::blue, "uitext_shop_quantity_max").BIND(btnMax));
}

void PopupPurchase::Start() {
    IsRandomBattle() ? PausingPopup::Start() : BasePopup::Start();
    Subscribe(amountSliderRx, [this](int amount) {
        for (const auto& less : {btnMin, btnSub}) less->SetInteractable(amount > MIN_SLIDER);
        for (const auto& more : {btnMax, btnAdd}) more->SetInteractable(amount < maxAmount);
    });
    Subscribe(btnMin->onClick, [this] { sldAmount->SetValue(MIN_SLIDER); });
    Subscribe(btnSub->onClick, [this] { sldAmount->SetValue(sldAmount->Value() - 1); });
    Subscribe(btnAdd->onClick, [this] { sldAmount->SetValue(sldAmount->Value() + 1); });
    Subscribe(btnMax->onClick, [this] { sldAmount->SetValue(sldAmount->MaxValue()); });
    Subscribe(sldAmount->onValueChanged, [this](float value) { EventChangeSlider(value); });
}

void PopupPurchase::Setup(const ShopConfigItem& row, int maxQuantity, BuyAction onBuy) {
    disposables.Clear();
    if (row.purchase_item == PurchaseType::gold) imgIconBuy->SetSprite(AssetManager::LoadAbilityIcon(row.index));
    txtName->SetKey(row.resource_name);
    txtRewardAmount->SetText(std::to_string(row.item_count));

    maxAmount = std::max(0, maxQuantity);
    sldAmount->SetWholeNumbers(true);
    sldAmount->SetRange(0, static_cast<float>(maxAmount));
    sldAmount->SetValue(MIN_SLIDER);
    amountSliderRx.SetAndNotify(MIN_SLIDER);

    btnGrayScale->grayscale = maxAmount > 0 ? 0 : 1;
    disposables.Subscribe(amountSliderRx, [this, price = std::int64_t{row.GetPricePurchase()}](int amount) {
        txtAmountSelect->SetText(CompositeFormat("x{0}", std::min(amount, maxAmount)));
        txtCost->SetText(std::to_string(amount * price));
    });
    disposables.Subscribe(btnBuy->onClick, [this, onBuy = std::move(onBuy)] { Confirm(onBuy); });
}

void PopupPurchase::EventChangeSlider(float value) {
    if (value <= 0) return sldAmount->SetValue(MIN_SLIDER);
    // As a float, a huge maximum may have been rounded up to more than the player can pay for.
    amountSliderRx.Set(std::min(TruncateTo(value), maxAmount));
}

void PopupPurchase::Confirm(const BuyAction& onBuy) {
    if (maxAmount == 0) {
        if (IsRandomBattle()) ToastManager::DisplayToast(LocalizeHelper::TEXT_INSUFFICIENT_GOLD_EAGLE);
        return;
    }
    if (amountSliderRx.Get() <= 0) return ToastManager::DisplayToast("uitext_select_popup_quantity_item_notice");
    const auto buy = [self = Ref(this), onBuy] {
        if (!self) return;
        if (onBuy) onBuy(self->amountSliderRx.Get());
        self->ClosePopup();
    };
    PopupYesNoOk::ShowYesNo("uitext_confirm_purchase_description", buy,
                            {.titleKey = "uitext_shop_confirm_purchase", .isIgoreCheckTutorial = true});
}

}  // namespace redoubt
