/*
 * Keeps the player's purchase records in the shop model and weighs them against the limits in the
 * shop tables. Daily stock is counted down from a restocked amount, while cash and gold rows count
 * purchases up. A day-by-day package holds one round per purchase, and its `buyedCount` picks the
 * current one; a new round can't be bought until the days of the current one are collected.
 * Methods that change a record for a purchase, a restock or a collected day save the model
 * themselves.
 */
#include "player/controllers/shop_controller.h"

#include "config/config_manager.h"
#include "config/tables/shop_configs.h"
#include "engine/core/port.h"
#include "player/controllers/required.h"
#include "player/controllers/time_menu_controller.h"
#include "player/models/records.h"
#include "player/models/shop_model.h"
#include "player/ports/analytics.h"

namespace redoubt {

namespace {

/// The shop row of unlimited energy. Its purchases are recorded under the row's product id.
constexpr const char* unlimitedEnergyIndex = "energy_package";

ShopModel& Model() {
    return GetPlayerModel<ShopModel>();
}

const ShopConfig& Shop() {
    return ConfigManager::GetConfig<ShopConfig>();
}

const ShopConfigItem& ProductRow(const std::string& productId) {
    return Required(Shop().GetShopItem(productId), "shop row", productId);
}

ShopDailyItem& DailyItem(const std::string& index) {
    return Required(ShopController::GetDailyItem(index), "daily stock", index);
}

ShopAccountSpecialDailyItem& DailyPackage(const std::string& index) {
    return Required(ShopController::GetShopAccountSpecialDailyItem(index), "day-by-day package", index);
}

/// A purchase record, which a first look creates.
template <class Record>
Record& PurchaseRecord(std::deque<Record>& records, std::string Record::* key, const std::string& value) {
    // A record made by a mere look carries the time of that look until a purchase overwrites it.
    // Nothing is saved here; the new record waits in the model for the next save.
    if (Record* found = FindRecord(records, key, value)) return *found;
    Record& record = AddRecord(records, key, value);
    record.timeLastPurchase = TimeMenuController::UtcNow();
    return record;
}

// Falls back to the row's index when the table lacks the row, so that the record look-up still has
// a key.
std::string UnlimitedEnergyProduct() {
    const ShopConfigItem* row = Shop().GetShopItemFromIndex(unlimitedEnergyIndex);
    return row ? row->productId() : unlimitedEnergyIndex;
}

}  // namespace

// Sets the stock to the limit instead of adding to it, so what was left doesn't carry over: with a
// limit of 3 and 1 left, the row has 3 again. A row without a record gets one here, and
// `DailyItem` throws for a row that never had this done.
void ShopController::ResetDailyShop() {
    for (const auto* row : Shop().GetListShopDailyItem()) {
        FindOrAddRecord(Model().shopDailyItems, &ShopDailyItem::index, row->index)
            .amountCanBuy.Set(row->buy_limit_count);
    }
    Model().Save();
}

ShopDailyItem* ShopController::GetDailyItem(const std::string& index) {
    return FindRecord(Model().shopDailyItems, &ShopDailyItem::index, index);
}

Observable<int>& ShopController::GetAmountCanBuyDailyItem(const std::string& index) {
    return DailyItem(index).amountCanBuy;
}

bool ShopController::IsCanBuyItemDaily(const std::string& index) {
    return GetAmountCanBuyDailyItem(index).Get() > 0;
}

// The stock isn't compared with `amount` here; that is left to the caller. `IsCanBuyItemDaily`
// only tells that at least one is left.
void ShopController::DeseaseAmountCanBuy(const std::string& index, int amount) {
    ShopDailyItem& item = DailyItem(index);
    item.lastTimeBuy = TimeMenuController::UtcNow();
    Increase(item.amountCanBuy, -amount);
    Model().Save();
}

ShopAccountSpecialDailyItem* ShopController::GetShopAccountSpecialDailyItem(const std::string& index) {
    return FindRecord(GetShopAccountSpecialDailyItems(), &ShopAccountSpecialDailyItem::index, index);
}

std::deque<ShopAccountSpecialDailyItem>& ShopController::GetShopAccountSpecialDailyItems() {
    return Model().shopAccountSpecialDailyItems;
}

// Rounds carry the number of the purchase that opened them, counted from 1, so the one whose
// `buyTimes` equals `buyedCount` is current. A count of 0 matches no round.
ShopDetailAccountSpecialDailyItem* ShopController::GetShopDetailAccountSpecialDailyItem(
    ShopAccountSpecialDailyItem& record) {
    return FindRecord(record.shopDetailAccountSpecialDailyItem, &ShopDetailAccountSpecialDailyItem::buyTimes,
                      record.buyedCount.Get());
}

ObservableList<int>* ShopController::GetListReceviedFromShopAccountSpecialDaily(const std::string& index) {
    return GetListReceviedFromShopAccountSpecialDaily(DailyPackage(index));
}

ObservableList<int>* ShopController::GetListReceviedFromShopAccountSpecialDaily(ShopAccountSpecialDailyItem& record) {
    auto* round = GetShopDetailAccountSpecialDailyItem(record);
    return round ? &round->dayRecevieds : nullptr;
}

// Needs a finished round and a purchase left. Say the package has 7 days and the row's limit is 2.
// After the first purchase, 6 collected days give false; the seventh gives true, since 1 < 2. Once
// the second round is collected too, 2 < 2 is false. Before the first purchase there is no list,
// and the limit alone decides.
bool ShopController::IsCanBuyShopAccounSpecialDaily(const std::string& index) {
    ShopAccountSpecialDailyItem& record = DailyPackage(index);
    const auto& package =
        Required(ShopConfig::shopPackageConfig().GetShopPackageConfigItem(index), "package row", index);
    const ObservableList<int>* collected = GetListReceviedFromShopAccountSpecialDaily(record);
    if (collected && collected->Count() < package.GetCountDaysRecevied()) return false;
    return record.buyedCount.Get() < Required(Shop().GetShopItemFromIndex(index), "shop row", index).buy_limit_count;
}

bool ShopController::IsReceviedFromShopAccountSpecialDaily(const std::string& index, int numberDay) {
    return IsReceviedFromShopAccountSpecialDaily(DailyPackage(index), numberDay);
}

bool ShopController::IsReceviedFromShopAccountSpecialDaily(ShopAccountSpecialDailyItem& record, int numberDay) {
    const ObservableList<int>* collected = GetListReceviedFromShopAccountSpecialDaily(record);
    return collected && collected->Contains(numberDay);
}

bool ShopController::IsCanRecevieFromShopAccountSpecialDaily(const std::string& index, int numberDay) {
    return IsCanRecevieFromShopAccountSpecialDaily(DailyPackage(index), numberDay);
}

bool ShopController::IsCanRecevieFromShopAccountSpecialDaily(ShopAccountSpecialDailyItem& record, int numberDay) {
    const auto* round = GetShopDetailAccountSpecialDailyItem(record);
    // Where a round exists, being able to buy again means that its days are all collected, so
    // nothing is left to take from it.
    if (!round || IsCanBuyShopAccounSpecialDaily(record.index)) return false;
    // With `maxDaysCanRecevie` at 3 and days 1 and 2 collected, day 3 passes, day 2 is already
    // taken and day 4 hasn't opened yet.
    return !round->dayRecevieds.Contains(numberDay) && numberDay <= round->maxDaysCanRecevie.Get();
}

void ShopController::BuyShopAccountSpecialDaily(const std::string& index) {
    if (!IsCanBuyShopAccounSpecialDaily(index)) return;
    ShopAccountSpecialDailyItem& record = DailyPackage(index);
    record.timeLastPurchase = TimeMenuController::UtcNow();

    const int purchase = record.buyedCount.Get() + 1;
    auto& rounds = record.shopDetailAccountSpecialDailyItem;
    constexpr auto number = &ShopDetailAccountSpecialDailyItem::buyTimes;
    // A new round starts with one open day, so its first day can be collected at once. It is added
    // before `buyedCount` moves to its number; the other way round, the count would for a moment
    // name a round that doesn't exist.
    if (!FindRecord(rounds, number, purchase)) AddRecord(rounds, number, purchase).maxDaysCanRecevie.Set(1);
    record.buyedCount.Set(purchase);
    Model().Save();
}

// Adds the day without asking whether it is open or already collected, so the caller checks
// `IsCanRecevieFromShopAccountSpecialDaily` first. Before the first purchase there is no round,
// and this throws.
void ShopController::ReceviedFromShopAccountSpecialDaily(const std::string& index, int numberDay) {
    Required(GetListReceviedFromShopAccountSpecialDaily(index), "running round", index).Add(numberDay);
    Model().Save();
}

bool ShopController::IsDailyCollectPackage(const ShopConfigItem& row) {
    const auto* package = ShopConfig::shopPackageConfig().GetShopPackageConfigItem(row.index);
    return row.category == CategoryType::special && package && package->isPackageReceviedDaily();
}

ShopCashItem& ShopController::GetShopCashItem(const std::string& productId) {
    return PurchaseRecord(Model().shopCashItems, &ShopCashItem::productId, productId);
}

// The row is looked up first, so an unknown product throws before `GetShopCashItem` can create a
// record for it.
bool ShopController::IsCanBuyItemCash(const std::string& productId) {
    const int limit = ProductRow(productId).buy_limit_count;
    return GetShopCashItem(productId).buyCount < limit;
}

void ShopController::AddShopCashItem(const std::string& productId, int count) {
    // Day-by-day packages leave no cash record: `BuyShopAccountSpecialDaily` counts their
    // purchases in a record of their own.
    if (IsDailyCollectPackage(ProductRow(productId))) return;

    const DateTime now = TimeMenuController::UtcNow();
    ShopModel& model = Model();
    // A default `DateTime` stands for no purchase yet, so the first date is written once and later
    // purchases move only the last one.
    if (model.firstPurchase == DateTime()) model.firstPurchase = now;
    model.lastPurchase = now;
    Port<AnalyticsPort>::Get().UpdateFirstPurchaseShopCash();
    Port<AnalyticsPort>::Get().UpdateLastPurchaseShopCash();

    ShopCashItem& record = GetShopCashItem(productId);
    record.timeLastPurchase = now;
    record.AddBuyCount(count);
    model.Save();
}

Observable<bool>& ShopController::GetNotifyBuyCashItem(const std::string& productId) {
    return GetShopCashItem(productId).notifyBuyCountRx;
}

// Reads the same record whose signal `GetNotifyUnlimitEnergyItem` hands out, because both take
// their key from `UnlimitedEnergyProduct`.
bool ShopController::IsUnlimitEnergy() {
    return GetShopCashItem(UnlimitedEnergyProduct()).buyCount > 0;
}

Observable<bool>& ShopController::GetNotifyUnlimitEnergyItem() {
    return GetNotifyBuyCashItem(UnlimitedEnergyProduct());
}

ShopGoldItem& ShopController::GetShopGoldItem(const std::string& index) {
    return PurchaseRecord(Model().shopGoldItems, &ShopGoldItem::index, index);
}

void ShopController::AddShopGoldItem(const std::string& index, int count) {
    ShopGoldItem& record = GetShopGoldItem(index);
    record.timeLastPurchase = TimeMenuController::UtcNow();
    record.buyCount = WrappingAdd(record.buyCount, count);
    Model().Save();
}

}  // namespace redoubt
