/*
 * Streams the shop's products and packages and answers queries over them. The two tables are
 * joined by `index`: a package row belongs to the product with the same `index`. Reading a package
 * fills `lItem`, and the login-day queries work on that list rather than on the raw slots.
 */
#include "config/tables/shop_configs.h"

#include "config/config_manager.h"
#include "config/tables/row_tools.h"

namespace redoubt {

void ShopPackageConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index);
    for (ItemReward& slot : items) {
        stream.ReadOrWrite(slot.index, slot.itemReceivedShopPackageType, slot.item_type_value, slot.count,
                           slot.extra_item_index, slot.extra_item_receive_limit, slot.extra_item_count);
    }

    if (stream.IsReading()) lItem = SlotsInUse(items, &ItemReward::index, "none");
}

int ShopPackageConfigItem::GetCountDaysRecevied() const {
    return static_cast<int>(
        std::ranges::count(lItem, ItemReceivedShopPackageType::login_day, &ItemReward::itemReceivedShopPackageType));
}

// Slots of another kind do not count: `login_day` slots of 100 and 150 beside a different slot of
// 500 give 250.
int ShopPackageConfigItem::GetTotalGoldReceviedDaily() const {
    int total = 0;
    for (const ItemReward& slot : lItem) {
        if (slot.itemReceivedShopPackageType == ItemReceivedShopPackageType::login_day) total += slot.count;
    }
    return total;
}

void ShopConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, iapProductType, category, flatform, buy_stage, buy_limit, buy_limit_count, purchase_item,
                       purchase_price, item_count, resource_name, resource_file);
}

// The type decides first, since `purchase_price` is a number only for gold.
int ShopConfigItem::GetPricePurchase() const {
    return purchase_item == PurchaseType::gold ? StaticUtils::StringToInt(purchase_price) : 0;
}

const ShopConfigItem* ShopConfig::GetShopItemFromIndex(std::string_view index) const {
    // Both tests sit in one predicate, so a row with the right index but another platform is
    // passed over and a later row with that index can still match.
    return First([index](const ShopConfigItem& row) { return row.index == index && IsValid(row.flatform); });
}

ShopConfig::Rows ShopConfig::GetListShopItem(CategoryType category) const {
    return All([category](const ShopConfigItem& row) { return row.category == category && IsValid(row.flatform); });
}

// Unlike the two queries above, this one does not filter by platform.
ShopConfig::Rows ShopConfig::GetListShopDailyItem() const {
    return All([](const ShopConfigItem& row) { return row.buy_limit == BuyLimit::daily; });
}

ShopConfig::Rows ShopConfig::GetListShopAccountDailyItem() const {
    // The package table is fetched once for the whole scan. A product without a package row yields
    // null here and is left out.
    return All([&packages = shopPackageConfig()](const ShopConfigItem& row) {
        const ShopPackageConfigItem* package = packages.GetShopPackageConfigItem(row.index);
        return package && package->isPackageReceviedDaily();
    });
}

const ShopPackageConfig& ShopConfig::shopPackageConfig() {
    return ConfigManager::GetConfig<ShopPackageConfig>();
}

}  // namespace redoubt
