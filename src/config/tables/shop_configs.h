#pragma once

#include <array>
#include <string>
#include <string_view>

#include "config/base_config.h"
#include "config/enums/shop.h"

namespace redoubt {

/// What a package product holds.
struct ShopPackageConfigItem : BaseConfigItem {
    static constexpr int ITEM_REWARD_COUNT = 10;

    struct ItemReward {
        /// A reward item name, or "none".
        std::string index;
        ItemReceivedShopPackageType itemReceivedShopPackageType{};
        /// For a `login_day` slot, its day, from 1.
        int item_type_value = 0;
        int count = 0;
        std::string extra_item_index;
        std::string extra_item_receive_limit;
        int extra_item_count = 0;
    };

    void ReadOrWrite(IFileStream& stream) override;

    /// These three look at the `login_day` slots.
    int GetCountDaysRecevied() const;
    bool isPackageReceviedDaily() const { return GetCountDaysRecevied() > 0; }
    int GetTotalGoldReceviedDaily() const;

    std::string index;
    std::array<ItemReward, ITEM_REWARD_COUNT> items;

    /// The slots that name an item.
    std::vector<ItemReward> lItem;
};

class ShopPackageConfig : public BaseConfig<ShopPackageConfigItem> {
public:
    const ShopPackageConfigItem* GetShopPackageConfigItem(std::string_view index) const {
        return First(&ShopPackageConfigItem::index, index);
    }
};

/// One product of the shop.
struct ShopConfigItem : BaseConfigItem {
    void ReadOrWrite(IFileStream& stream) override;

    const std::string& productId() const { return purchase_price; }
    /// The price in gold; 0 for a product that is paid otherwise.
    int GetPricePurchase() const;

    /// The reward item name of what it grants, or the key of its package row.
    std::string index;
    IAPProductType iapProductType{};
    CategoryType category{};
    ShopFlatformType flatform{};
    /// The stage to clear first; 0 for none.
    int buy_stage = 0;
    BuyLimit buy_limit{};
    int buy_limit_count = 0;
    PurchaseType purchase_item{};
    /// The store's product id, or the price in gold.
    std::string purchase_price;
    int item_count = 0;
    std::string resource_name;
    std::string resource_file;
};

class ShopConfig : public BaseConfig<ShopConfigItem> {
public:
    /// These two see only the products that this build offers.
    const ShopConfigItem* GetShopItemFromIndex(std::string_view index) const;
    Rows GetListShopItem(CategoryType category) const;

    const ShopConfigItem* GetShopItem(std::string_view productId) const {
        return First(&ShopConfigItem::purchase_price, productId);
    }
    /// The products whose limit is reset each day.
    Rows GetListShopDailyItem() const;
    /// The attendance packages.
    Rows GetListShopAccountDailyItem() const;

    static const ShopPackageConfig& shopPackageConfig();
};

}  // namespace redoubt
