/*
 * Fills the part of a shop card that its kinds share and keeps it current. `SetData` stores the
 * row, lets the derived class set picture and text through virtual hooks, and then subscribes to
 * whatever can cover the card: the purchase count, the daily stock or the cleared stages. Presses
 * go the other way, from `Start` to the derived `HandleBuy` and `HandleBtnInfo`.
 */
#include "menu/shop/item_shop_presenter.h"

#include "config/tables/shop_configs.h"
#include "menu/shop/shop_views.h"
#include "player/controllers/shop_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/models/shop_model.h"
#include "player/models/stage_model.h"
#include "widgets/rewards/popup_info.h"
#include "widgets/rewards/popup_recevied_reward.h"

namespace redoubt {

View ItemShopPresenter::BuildCard(Tone tone, const View& title, const View& body) {
    const View condition = Label("uitext_shop_clear_stage", TextStyle::Small, {0}).BIND(txtCondition);
    // The sold-out cover starts hidden because a row without a limit never touches it again. The
    // stage cover needs no such start: `FollowStageCondition` sets it for each row.
    return ProductCard(tone, title)
        .Add(body.Grow(), SoldOutCover().BIND(purchased).Hidden(), CardCover("lock", condition).BIND(objCondition));
}

View ItemShopPresenter::BuildPicture(const View& showcase) {
    const View amount =
        Value({}, TextStyle::Heading).TextSize(36).BIND(txtAmount).Pin(Anchor::BottomRight, {-Gap::Tiny, 0});
    return showcase.Add(amount, BuildInfoButton());
}

View ItemShopPresenter::BuildLimit() {
    return Label({}, TextStyle::Small).TextSize(26).Tint(Theme::softText).BIND(txtAmountCanBuy);
}

View ItemShopPresenter::BuildInfoButton() {
    return Pressable(Stack(Glyph("info", 48))).Size(Theme::touchSize).Pin(Anchor::TopLeft, {-16, 14}).BIND(btnInfo);
}

// Both buttons must be bound by now. `BuildPicture` brings the information button, but `btnBuy`
// has to come from the body that the derived class builds.
void ItemShopPresenter::Start() {
    Subscribe(btnBuy->onClick, [this] { HandleBuy(); });
    Subscribe(btnInfo->onClick, [this] { HandleBtnInfo(); });
}

void ItemShopPresenter::SetData(const ShopConfigItem& row) {
    // The pointer is set first because the hooks and the methods below read it. It refers to the
    // caller's row, which must therefore outlive the card. The hooks run before the rest of an
    // overriding `SetData`, so they cannot rely on fields set there.
    shopConfigItem = &row;
    isDailyItem = row.buy_limit == BuyLimit::daily;
    GetNode().name = row.index;
    SetAmountText(row.item_count);
    SetImageIcon();
    SetText();
    HandleLockItem();
    FollowStageCondition();
}

void ItemShopPresenter::SetAmountText(int amount) {
    txtAmount->SetText(CompositeFormat("X{0}", amount));
}

void ItemShopPresenter::HandleLockItem() {
    if (shopConfigItem->buy_limit == BuyLimit::account) return FollowAccountLimit();
    if (isDailyItem) return FollowDailyStock();
    txtAmountCanBuy->SetActive(false);
}

void ItemShopPresenter::FollowAccountLimit() {
    constexpr const char* key = "uitext_common_account_purchase_limit";
    const ShopConfigItem& row = *shopConfigItem;
    // Other categories show the bare limit text without counts, and their sold-out cover is not
    // driven from here.
    if (row.category != CategoryType::package && row.category != CategoryType::energy)
        return txtAmountCanBuy->SetKey(key);
    Subscribe(ShopController::GetNotifyBuyCashItem(row.productId()), [this, &row] {
        const int bought = ShopController::GetShopCashItem(row.productId()).buyCount;
        // This text counts up: one purchase out of three gives the parameters 1 and 3.
        txtAmountCanBuy->SetKeyAndParameters(key, {bought, row.buy_limit_count});
        purchased->SetActive(!ShopController::IsCanBuyItemCash(row.productId()));
    });
}

void ItemShopPresenter::FollowDailyStock() {
    Subscribe(ShopController::GetAmountCanBuyDailyItem(shopConfigItem->index), [this](int stock) {
        // Unlike the account limit, this counts down: the first parameter is what is left of the
        // day's stock, so 2 and 5 mean that three are gone.
        txtAmountCanBuy->SetKeyAndParameters("uitext_shop_freeitemtab_common_remaining",
                                             {stock, shopConfigItem->buy_limit_count});
        purchased->SetActive(!IsCanBuyDailyItem());
    });
}

void ItemShopPresenter::FollowStageCondition() {
    // Uncovering first leaves a row with no required stage open, since the method returns early
    // for a stage of zero or less.
    objCondition->SetActive(false);
    const int stage = shopConfigItem->buy_stage;
    if (stage <= 0) return;
    txtCondition->SetParameters({stage});
    Subscribe(GetPlayerModel<StageModel>().lStage.CountRx(),
              [this, stage] { objCondition->SetActive(!StageController::IsClearStage(stage)); });
}

bool ItemShopPresenter::IsCanBuyDailyItem() const {
    // True for a row that is not daily, so callers need not test the kind of limit first.
    return !isDailyItem || ShopController::IsCanBuyItemDaily(shopConfigItem->index);
}

void ItemShopPresenter::HandleDailyItem() const {
    // Takes one from the stock whatever the row's `item_count` is. `Grant` calls it inside its
    // save, so that the stock and the reward change together.
    if (isDailyItem) ShopController::DeseaseAmountCanBuy(shopConfigItem->index, 1);
}

void ItemShopPresenter::ShowReceviedReward(int count) const {
    PopupReceviedReward::ShowReceviedReward(
        ObjectReceviedReward{GetNameItem(shopConfigItem->index), shopConfigItem->item_count * count});
}

void ItemShopPresenter::ShowPopupInfo() const {
    PopupInfo::ShowAbility(shopConfigItem->index);
}

}  // namespace redoubt
