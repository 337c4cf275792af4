/*
 * Offers a package for real money and lets the player collect its contents day by day.
 * `PopupAttendance::Start` reads the package's config, wires the store purchase and makes one
 * `ItemRewardAttendancePresenter` for each login day. The popup and its cards do not call one
 * another after that: each follows the same purchase record through `FollowPackage` and redraws
 * itself. Collecting a day marks it and grants its reward in one save.
 */
#include "menu/shop/popup_attendance.h"

#include "config/config_manager.h"
#include "config/tables/shop_configs.h"
#include "engine/core/stream.h"
#include "menu/hub/report_gain.h"
#include "menu/shop/package_of.h"
#include "menu/shop/shop_views.h"
#include "online/vendors/in_app_store.h"
#include "player/controllers/required.h"
#include "player/controllers/reward_controller.h"
#include "player/controllers/shop_controller.h"
#include "player/controllers/statistic_controller.h"
#include "player/models/shop_model.h"
#include "player/saves/player_model_manager.h"
#include "widgets/dialogs/unsaved_purchase.h"
#include "widgets/localization/localize_helper.h"
#include "widgets/rewards/popup_recevied_reward.h"

namespace redoubt {

namespace {

/// Calls `refresh` now, and after each purchase, collection and new day. `ofRound` holds what ends with a round.
void FollowPackage(Object& owner, Subscriptions& ofRound, const std::string& index, std::function<void()> refresh) {
    // Throws if the player has no record for this package. The closures below keep a reference to
    // the record and to `ofRound`, so both must live as long as the owner's subscription; the
    // callers pass a member of the owner itself.
    auto& record = Required(ShopController::GetShopAccountSpecialDailyItem(index), "daily package", index);
    owner.Subscribe(record.buyedCount, [&ofRound, &record, refresh] {
        // Each change of the purchase count may start another round. Dropping the old
        // subscriptions first keeps a past round from calling `refresh` as well.
        ofRound.Clear();
        const auto* round = ShopController::GetShopDetailAccountSpecialDailyItem(record);
        // With no round there are no days to watch, but the views still have to show that state,
        // so `refresh` runs once.
        if (!round) return refresh();
        ofRound.Subscribe(AnyOf(round->maxDaysCanRecevie, round->dayRecevieds.CountRx()), refresh);
    });
}

}  // namespace

View ItemRewardAttendancePresenter::Build() {
    // `btnRecevieds` is a list, and this binding and the one on the green button both add to it. A
    // press on the picture therefore collects the day just as the button does.
    const View picture = Showcase(Picture().BIND(icon), Theme::gold).With<Button>().BIND(btnRecevieds);
    const View collected =
        CardCover("check", Label("uitext_shop_attendance_collected", TextStyle::Small).Tint(Theme::good));
    return ProductCard(Tone::blue, Label({}, TextStyle::Small).BIND(txtTitle))
        .Add(picture, Value().BIND(txtAmount),
             Greyable(BuyButton(Tone::green, LocalizeHelper::GET_TEXT), uigrayScaleButtonReceive).BIND(btnRecevieds),
             collected.BIND(objPurchased), Highlight().BIND(animLight));
}

void ItemRewardAttendancePresenter::SetData(const std::string& packageIndex, int day, int amount) {
    // The package and the day must be stored before `FollowPackage`, since `Refresh` looks both
    // up.
    indexShop = packageIndex;
    numberDay = day;
    GetNode().name = CompositeFormat("day{0}", day);
    txtTitle->SetKeyAndParameters("uitext_common_day", {day});
    txtAmount->SetText(CompositeFormat("x{0}", amount));
    icon->SetSprite(AssetManager::LoadIconGold(day));
    FollowPackage(*this, disposables, indexShop, [this] { Refresh(); });
}

void ItemRewardAttendancePresenter::Start() {
    for (const auto& button : btnRecevieds) Subscribe(button->onClick, [this] { Received(); });
}

void ItemRewardAttendancePresenter::Refresh() {
    // A day has three looks: collected shows the check cover, due lights up and can be pressed,
    // and one that is neither stays grey without a cover.
    const bool isDue = ShopController::IsCanRecevieFromShopAccountSpecialDaily(indexShop, numberDay);
    objPurchased->SetActive(ShopController::IsReceviedFromShopAccountSpecialDaily(indexShop, numberDay));
    animLight->SetActive(isDue);
    for (const auto& button : btnRecevieds) button->SetInteractable(isDue);
    uigrayScaleButtonReceive->grayscale = isDue ? 0 : 1;
}

void ItemRewardAttendancePresenter::Received() const {
    // Asked again at the press, because the state may have changed since the last `Refresh`.
    if (!ShopController::IsCanRecevieFromShopAccountSpecialDaily(indexShop, numberDay)) return;
    const auto& slots = PackageOf(indexShop).lItem;
    // The result is dereferenced unchecked, which relies on the package having a slot for this
    // day. That holds because `PopupAttendance` takes the day numbers from the same list.
    const auto& slot = *std::ranges::find(slots, numberDay, &ShopPackageConfigItem::ItemReward::item_type_value);
    try {
        // Marking the day and granting its reward succeed or fail as one. Gold from here is also
        // counted as paid gold within the same save, since the package was bought with money.
        PlayerModelManager::instance->SaveTogether([&] {
            ShopController::ReceviedFromShopAccountSpecialDaily(indexShop, numberDay);
            RewardController::AddItem(slot.index, slot.count);
            if (slot.index == "gold") StatisticController::AddGoldPaid(slot.count);
        });
    } catch (const std::exception& error) {
        // The day stays to be collected.
        return TellUnsavedPurchase(fmt::format("day {} of {}", numberDay, indexShop), error, "uitext_save_failed");
    }
    ReportGain(slot.index, slot.count, {.reason = "IAPShop", .reasonDetail = indexShop, .isFree = false});
    PopupReceviedReward::ShowReceviedReward(ObjectReceviedReward{GetNameItem(slot.index), slot.count});
}

View PopupAttendance::Build() {
    const View pitch = Label("uitext_shop_attendance_description", TextStyle::Body, {0, 0})
                           .TextSize(38)
                           .Tint(Theme::text)
                           .AlignText(Align::Start);
    const View banner =
        SaleBanner(Row(Gap::Large, Icon("ui/picture/chest_open", 200), pitch.BIND(txtDes).Grow(),
                       PrimaryButton(Value({}, TextStyle::Title).BIND(txtPrice)).Size(320, 124).BIND(btnBuy)));
    // Left empty here; `Start` fills the row with the cards of the days.
    const View days = Row(Gap::Small).AlignItems(Align::Stretch).Height(400).BIND(parent);
    return Dialog(Label("uitext_shop_attendance_package_name", TextStyle::Title, {0}).BIND(txtTitle),
                  Column(Gap::Medium, banner, Well(days)), {.width = 1800});
}

void PopupAttendance::Start() {
    BasePopup::Start();
    const std::string& productId =
        Required(ConfigManager::GetConfig<ShopConfig>().GetShopItemFromIndex(indexShop), "shop row", indexShop)
            .productId();
    const ShopPackageConfigItem& package = PackageOf(indexShop);
    txtPrice->SetText(Store().PriceText(productId));
    // The title takes the number of days, and the description takes that number followed by the
    // total gold they pay.
    txtTitle->SetParameters({package.GetCountDaysRecevied()});
    txtDes->SetParameters({package.GetCountDaysRecevied(), package.GetTotalGoldReceviedDaily()});

    // The handler captures the product id by copy, so it does not depend on the local reference.
    // It merely starts the purchase; the button and the cards change when the record's count does.
    Subscribe(btnBuy->onClick, [productId] {
        if (ShopController::IsCanBuyShopAccounSpecialDaily(indexShop)) Store().Purchase(productId);
    });
    FollowPackage(*this, disposables, indexShop,
                  [this] { btnBuy->SetActive(ShopController::IsCanBuyShopAccounSpecialDaily(indexShop)); });

    for (const auto& slot : package.lItem) {
        // A package can hold slots of other kinds, and those get no card.
        if (slot.itemReceivedShopPackageType != ItemReceivedShopPackageType::login_day) continue;
        // For a login slot `item_type_value` is the day number, so a value of 3 makes the card
        // named "day3".
        Make<ItemRewardAttendancePresenter>().Grow().AddTo(*parent).Require<ItemRewardAttendancePresenter>().SetData(
            indexShop, slot.item_type_value, slot.count);
    }
}

}  // namespace redoubt
