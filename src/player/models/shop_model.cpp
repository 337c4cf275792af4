/*
 * Saves the shop's purchase records and, after loading, matches them with the shop tables so that
 * each daily row and day-by-day package has a record. Records are looked up by index, and existing
 * ones keep their progress.
 */
#include "player/models/shop_model.h"

#include "config/config_manager.h"
#include "config/tables/shop_configs.h"
#include "framework/stream/file_stream.h"
#include "player/models/records.h"

namespace redoubt {

void ShopStoredItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("ShopStoredItem", version, ModelVersion());
    stream.ReadOrWrite(storedId, storedDateRx);
    // A version 1 record ends after storedDateRx, so the last two fields keep their values.
    if (version >= 2) stream.ReadOrWrite(storedDate, storedCount);
}

void ShopDailyItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("ShopDailyItem", version, ModelVersion());
    stream.ReadOrWrite(index, amountCanBuy, lastTimeBuy);
}

void ShopCashItem::SetBuyCount(int value) {
    buyCount = value;
    // Flipped after the count is stored, so that a listener called by the flip reads the new
    // count. Setting an equal count flips it too.
    Flip(notifyBuyCountRx);
}

void ShopCashItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("ShopCashItem", version, ModelVersion());
    stream.ReadOrWrite(productId, timeLastPurchase, buyCount);
}

void ShopGoldItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("ShopGoldItem", version, ModelVersion());
    stream.ReadOrWrite(index, timeLastPurchase, buyCount);
}

void ShopDetailAccountSpecialDailyItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("ShopDetailAccountSpecialDailyItem", version, ModelVersion());
    stream.ReadOrWrite(buyTimes, maxDaysCanRecevie, dayRecevieds);
}

void ShopAccountSpecialDailyItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("ShopAccountSpecialDailyItem", version, ModelVersion());
    stream.ReadOrWrite(index, timeLastPurchase, buyedCount, shopDetailAccountSpecialDailyItem);
}

void ShopModel::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion(className, version, ModelVersion());
    // Only version 1 has this flag, ahead of the daily items; reading it for later versions would
    // shift every field that follows.
    if (version == 1) stream.ReadOrWrite(storedFlagV1);
    stream.ReadOrWrite(shopDailyItems);
    if (version >= 2) stream.ReadOrWrite(storedRecordsV2);
    if (version >= 3) stream.ReadOrWrite(shopCashItems, shopGoldItems);
    if (version >= 4) stream.ReadOrWrite(shopAccountSpecialDailyItems);
    if (version >= 5) stream.ReadOrWrite(firstPurchase, lastPurchase);
}

void ShopModel::OnModelLoaded() {
    const auto& shop = ConfigManager::GetConfig<ShopConfig>();
    for (const auto* row : shop.GetListShopDailyItem()) {
        if (FindRecord(shopDailyItems, &ShopDailyItem::index, row->index)) continue;
        // A new row starts with its full limit. With a limit of 3 and 2 left in the save, the
        // record is found above and stays at 2.
        AddRecord(shopDailyItems, &ShopDailyItem::index, row->index).amountCanBuy.Set(row->buy_limit_count);
    }
    for (const auto* row : shop.GetListShopAccountDailyItem()) {
        // Called only to add what is missing; a package new to the save gets a record without
        // rounds.
        FindOrAddRecord(shopAccountSpecialDailyItems, &ShopAccountSpecialDailyItem::index, row->index);
    }
}

}  // namespace redoubt
