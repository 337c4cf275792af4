#pragma once

#include "engine/core/date_time.h"
#include "engine/core/observable_list.h"
#include "player/models/base_player_model.h"

#include <deque>
#include <string>

namespace redoubt {

/// Only part of the layout.
struct ShopStoredItem {
    std::string storedId;
    Observable<DateTime> storedDateRx;
    DateTime storedDate;
    int storedCount = 0;

    int ModelVersion() const { return 2; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(ShopStoredItem, (), (storedId, storedDateRx, storedDate, storedCount))

/// What is left today of a shop row with a daily limit.
struct ShopDailyItem {
    std::string index;
    Observable<int> amountCanBuy;
    DateTime lastTimeBuy;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(ShopDailyItem, (), (index, amountCanBuy, lastTimeBuy))

/// The purchases of one store product.
struct ShopCashItem {
    std::string productId;
    DateTime timeLastPurchase;
    int buyCount = 0;
    Observable<bool> notifyBuyCountRx;  ///< Flips whenever the count is set. Not stored.

    void SetBuyCount(int value);
    void AddBuyCount(int count) { SetBuyCount(buyCount + count); }
    void SubBuyCount(int count) { SetBuyCount(buyCount - count); }

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(ShopCashItem, (), (productId, timeLastPurchase, buyCount))

/// The purchases of one shop row that is paid in gold.
struct ShopGoldItem {
    std::string index;
    DateTime timeLastPurchase;
    int buyCount = 0;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(ShopGoldItem, (), (index, timeLastPurchase, buyCount))

/// One round of a package that is collected day by day.
struct ShopDetailAccountSpecialDailyItem {
    int buyTimes = 0;  ///< The number of the purchase that opened it.
    Observable<int> maxDaysCanRecevie;
    ObservableList<int> dayRecevieds;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(ShopDetailAccountSpecialDailyItem, (), (buyTimes, maxDaysCanRecevie, dayRecevieds))

/// A package that is collected day by day, with a round for each purchase.
struct ShopAccountSpecialDailyItem {
    std::string index;
    DateTime timeLastPurchase;
    Observable<int> buyedCount;
    std::deque<ShopDetailAccountSpecialDailyItem> shopDetailAccountSpecialDailyItem;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(ShopAccountSpecialDailyItem, (),
                      (index, timeLastPurchase, buyedCount, shopDetailAccountSpecialDailyItem))

/// What the player has bought. Once loaded, it has a record for every daily row and day-by-day package of the shop.
class ShopModel final : public BasePlayerModel {
public:
    static constexpr std::string_view className = "ShopModel";

    std::deque<ShopDailyItem> shopDailyItems;
    std::deque<ShopCashItem> shopCashItems;
    std::deque<ShopGoldItem> shopGoldItems;
    std::deque<ShopAccountSpecialDailyItem> shopAccountSpecialDailyItems;
    DateTime firstPurchase;  ///< With money; the zero date-time before there was one.
    DateTime lastPurchase;

    // Only part of the layout.
    Observable<bool> storedFlagV1;
    std::deque<ShopStoredItem> storedRecordsV2;

    int ModelVersion() const override { return 5; }
    void ReadOrWrite(IFileStream& stream, int version) override;
    void OnModelLoaded() override;
};
BOOST_DESCRIBE_STRUCT(ShopModel, (),
                      (shopDailyItems, shopCashItems, shopGoldItems, shopAccountSpecialDailyItems, firstPurchase,
                       lastPurchase, storedRecordsV2))

}  // namespace redoubt
