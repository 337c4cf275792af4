/*
 * Sells the random box: it shows the price or the free label, asks for confirmation and then has
 * the running battle deal the cards. Start reads once whether the box is free, and Buy hands that
 * same answer to the battle. Each change of gold refreshes both the counter and the greying of the
 * buy button. A click leads through AskToBuy, which turns to the gold shop if the box cannot be
 * bought, and on to Buy after a yes. The info button opens the odds worked out by DropRates.
 */
#include "battle/dialogs/popup_purchase_random_box.h"

#include "battle/dialogs/popup_info_list.h"
#include "battle/hud/random/layout_card_random_presenter.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "config/config_manager.h"
#include "config/tables/random_mode_item_configs.h"
#include "engine/core/enum_names.h"
#include "engine/ui/canvas.h"
#include "framework/popup/popup_manager.h"
#include "player/controllers/currency_controller.h"
#include "widgets/dialogs/popup_yes_no_ok.h"
#include "widgets/dialogs/unsaved_purchase.h"
#include "widgets/kit.h"
#include "widgets/localization/localize_helper.h"
#include "widgets/ports/dialogs_port.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

void OpenGoldShop() {
    Dialogs().ShowShop(CategoryType::gold).Forget();
}

void OpenDropRates() {
    const auto percentages = DropRates(ConfigManager::GetConfig<RandomModeRandomBoxItemSpawnConfig>().GetListRandom());
    PopupManager::OpenPopup<PopupInfoList>().SetData(percentages);
}

/// The open box, with a fan of cards rising from it.
View BoxPicture() {
    const auto card = [](int place) {
        // Counts from the middle card, so the fan is symmetrical. Place 2 gives side 0, upright at
        // {0, 84}; place 0 gives side -2, at {-184, 24} and turned by 32; place 4 mirrors it at
        // {184, 24}, turned by -32. The squared term lowers the outer cards into an arc.
        const auto side = static_cast<float>(place - 2);
        const Vec2 offset{side * 92, 84 - side * side * 15};
        return Picture("ui/picture/card_back").Size(120, 160).Pin(Anchor::Center, offset).Rotated(side * -16);
    };
    return View().Height(380).With<RectMask>().Add(
        Rays(760), Repeat(5, card),
        Pulsing(Icon("ui/picture/random_box_open", 270), 1.04f).Pin(Anchor::Center, {0, -56}));
}

}  // namespace

// Sums the weights first, then turns each into its part of that sum: weights 1, 1 and 2 become 25,
// 25 and 50. An empty table gives an empty map, because the division is reached only inside the
// second loop.
OrderedMap<ObjectIndex, float> DropRates(std::span<const WeightedItem> rows) {
    float sum = 0;
    for (const WeightedItem& row : rows) sum += static_cast<float>(row.item_rate);
    OrderedMap<ObjectIndex, float> percentages;
    for (const WeightedItem& row : rows) {
        const float percentage = static_cast<float>(row.item_rate) / sum * 100;
        // try_emplace keeps the entry that is already there and reports false, so a repeated item
        // is caught here instead of silently losing one of its two shares.
        if (!percentages.try_emplace(row.item_index, percentage).second)
            throw std::invalid_argument("the box's table names an item twice: " +
                                        std::string(EnumName(row.item_index)));
    }
    return percentages;
}

View PopupPurchaseRandomBox::Build() {
    // Price and free label share one place in the button. Start shows one of them and hides the
    // other.
    const View cost = Stack(PriceTag("gold", Value({}, TextStyle::Button).BIND(txtCurrencyBuy)).BIND(price),
                            Label(LocalizeHelper::FREE_TEXT, TextStyle::Button).BIND(txtFree));
    const View gold =
        Counter("gold", Value().BIND(txtCurrency)).Add(RoundButton("plus", Tone::green).BIND(btnPlusCoin));
    const View buy = Greyable(PrimaryButton(cost).BIND(btnBuy).Width(340), uIGrayscaleBtn);
    return Dialog(
        "uitext_random_mode_random_box_title",
        Column(Gap::Medium, Well(BoxPicture()).Add(RoundButton("info").BIND(btnInfo).Pin(Anchor::TopRight, {-14, -14})),
               Label("uitext_random_mode_random_box_desc", TextStyle::Body, {LayoutCardRandomPresenter::Capacity()}),
               Row(Gap::Large, gold, Spacer(), buy)));
}

void PopupPurchaseRandomBox::Start() {
    PausingPopup::Start();
    // Fixed for as long as the dialog is open, so the label that the player saw and the purchase
    // made by Buy agree.
    isFree = RandomBattle().IsFreeRandomBox();

    Subscribe(btnBuy->onClick, [this] { AskToBuy(); });
    Subscribe(btnPlusCoin->onClick, OpenGoldShop);
    Subscribe(btnInfo->onClick, OpenDropRates);
    Subscribe(CurrencyController::GetCurrencyGoldRx(), [this](std::int64_t gold) {
        txtCurrency->SetText(std::to_string(gold));
        // 0 keeps the button's colours and 1 greys it. The grey button still has its click
        // handler, which is how a player without enough gold gets to the shop.
        uIGrayscaleBtn->grayscale = RandomBattle().IsCanBuyRandomBox() ? 0 : 1;
    });
    txtCurrencyBuy->SetText(std::to_string(RandomBattle().GetCurrencyBuyRandomBox()));
    price->SetActive(!isFree);
    txtFree->SetActive(isFree);
}

void PopupPurchaseRandomBox::AskToBuy() {
    if (!RandomBattle().IsCanBuyRandomBox()) return OpenGoldShop();
    Tutorial().EndStepTutorial(true);
    // The answer comes later, when this dialog may be gone or already closing. The reference is
    // checked first, so that a late yes buys nothing.
    const auto onYes = [self = Ref(this)] {
        if (self && !self->IsClosing()) self->Buy();
    };
    PopupYesNoOk::ShowYesNo("uitext_confirm_purchase_description", onYes, {.titleKey = "uitext_shop_confirm_purchase"});
}

void PopupPurchaseRandomBox::Buy() {
    try {
        // Comes before the tutorial step and the closing, because an error thrown here must leave
        // both of them undone.
        RandomBattle().ActiveRandomBox(isFree).Forget();
    } catch (const std::exception& error) {
        // Nothing is dealt, and the dialog stays for the player to try again or to leave.
        return TellUnsavedPurchase("a random box", error);
    }
    Tutorial().EndStepTutorial(true);
    ClosePopup();
}

// Both the base class and the tutorial must agree. The back key asks this method too, so a
// tutorial step that holds the dialog open blocks that way out as well.
bool PopupPurchaseRandomBox::IsCanPressBtnClose() {
    return BasePopup::IsCanPressBtnClose() && Tutorial().IsCanClosePopup();
}

bool PopupPurchaseRandomBox::RestoresPause() const {
    return !Tutorial().isProgressTutorial();
}

}  // namespace redoubt
