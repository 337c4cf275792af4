#pragma once

#include "engine/core/observable.h"
#include "engine/core/observable_list.h"

#include <deque>
#include <string>

namespace redoubt {

struct ShopAccountSpecialDailyItem;
struct ShopCashItem;
struct ShopConfigItem;
struct ShopDailyItem;
struct ShopDetailAccountSpecialDailyItem;
struct ShopGoldItem;

/// What the player has bought in the shop, and may still buy. `index` names a shop row, `productId` a store product.
/// Lookups that return a pointer give null for a row without a record; the other operations throw for it.
class ShopController {
public:
    /// Restocks the rows that have a daily limit.
    static void ResetDailyShop();
    static ShopDailyItem* GetDailyItem(const std::string& index);
    static Observable<int>& GetAmountCanBuyDailyItem(const std::string& index);
    static bool IsCanBuyItemDaily(const std::string& index);
    static void DeseaseAmountCanBuy(const std::string& index, int amount);

    /// A package that is collected day by day: each purchase opens a round, and each midnight one more day of it.
    static bool IsDailyCollectPackage(const ShopConfigItem& row);
    static ShopAccountSpecialDailyItem* GetShopAccountSpecialDailyItem(const std::string& index);
    static std::deque<ShopAccountSpecialDailyItem>& GetShopAccountSpecialDailyItems();
    /// The current round; null before the first purchase.
    static ShopDetailAccountSpecialDailyItem* GetShopDetailAccountSpecialDailyItem(ShopAccountSpecialDailyItem& record);
    /// The days collected in the current round; null before the first purchase.
    static ObservableList<int>* GetListReceviedFromShopAccountSpecialDaily(const std::string& index);
    static ObservableList<int>* GetListReceviedFromShopAccountSpecialDaily(ShopAccountSpecialDailyItem& record);
    static bool IsCanBuyShopAccounSpecialDaily(const std::string& index);
    static bool IsReceviedFromShopAccountSpecialDaily(const std::string& index, int numberDay);
    static bool IsReceviedFromShopAccountSpecialDaily(ShopAccountSpecialDailyItem& record, int numberDay);
    static bool IsCanRecevieFromShopAccountSpecialDaily(const std::string& index, int numberDay);
    static bool IsCanRecevieFromShopAccountSpecialDaily(ShopAccountSpecialDailyItem& record, int numberDay);
    static void BuyShopAccountSpecialDaily(const std::string& index);
    /// Marks the day as collected; the caller grants its items.
    static void ReceviedFromShopAccountSpecialDaily(const std::string& index, int numberDay);

    static ShopCashItem& GetShopCashItem(const std::string& productId);
    static bool IsCanBuyItemCash(const std::string& productId);
    static void AddShopCashItem(const std::string& productId, int count);
    /// Flips with each purchase of the product.
    static Observable<bool>& GetNotifyBuyCashItem(const std::string& productId);
    static bool IsUnlimitEnergy();
    static Observable<bool>& GetNotifyUnlimitEnergyItem();

    static ShopGoldItem& GetShopGoldItem(const std::string& index);
    /// Records a purchase; the caller has taken the gold.
    static void AddShopGoldItem(const std::string& index, int count);
};

}  // namespace redoubt
