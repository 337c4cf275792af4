#pragma once

#include <array>
#include <string>
#include <string_view>

#include "config/base_config.h"
#include "config/enums/shop.h"
#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"

namespace redoubt {

/// An event is open from `DayOpenUTC` up to, but not including, `DayCloseUTC`.
struct EventGeneralConfigItem : BaseConfigItem {
    void ReadOrWrite(IFileStream& stream) override;

    const std::string& EventId() const { return event_id; }
    int StageRequire() const { return stage_require; }
    bool isHaveDiscount() const { return up_to_percentage_discount > 0; }
    DateTime DayOpenUTC() const;
    DateTime DayCloseUTC() const;

    EventIndex index{};
    std::string event_id;
    DateTime day_open;
    std::string time_zone_open;
    DateTime day_close;
    std::string time_zone_close;
    int stage_require = 0;
    /// A fraction: 0.5 is shown as 50 %.
    float up_to_percentage_discount = 0;
};

class EventGeneralConfig : public BaseConfig<EventGeneralConfigItem> {
public:
    const EventGeneralConfigItem* GetItem(EventIndex index) const {
        return First(&EventGeneralConfigItem::index, index);
    }
};

/// What an offer and a step of the reward chain have in common.
struct EventProduct : BaseConfigItem {
    void ReadOrWrite(IFileStream& stream) override;

    const std::string& productId() const { return purchase_price; }
    bool isHaveDiscount() const { return percentage_discount > 0; }

    /// Also the key of its package row.
    std::string index;
    IAPProductType iapProductType{};
    EventIndex eventIndex{};
    ShopFlatformType flatform{};
    BuyLimit buy_limit{};
    int buy_limit_count = 0;
    PurchaseType purchase_item{};
    std::string purchase_price;
    int item_count = 0;
    float percentage_discount = 0;
    std::string resource_name;
};

struct EventOfferConfigItem : EventProduct {
    void ReadOrWrite(IFileStream& stream) override;

    std::string resource_file;
};

struct EventEndlessRewardConfigItem : EventProduct {};

/// The queries see only the products that this build offers.
template <class Row>
class EventProductTable : public BaseConfig<Row> {
public:
    using Rows = BaseConfig<Row>::Rows;

    const Row* GetItem(std::string_view index) const {
        return this->First([&](const Row& row) { return row.index == index && IsValid(row.flatform); });
    }
    const Row* GetItemWithProductId(std::string_view productId) const {
        return this->First([&](const Row& row) { return row.productId() == productId && IsValid(row.flatform); });
    }
    Rows GetItems(EventIndex event) const {
        return this->All([&](const Row& row) { return row.eventIndex == event && IsValid(row.flatform); });
    }
    Rows GetItems() const {
        return this->All([](const Row& row) { return IsValid(row.flatform); });
    }
};

class EventOfferConfig : public EventProductTable<EventOfferConfigItem> {};
/// The steps of the reward chain, in order.
class EventEndlessRewardConfig : public EventProductTable<EventEndlessRewardConfigItem> {};

/// What an event product grants.
struct EventPackageConfigItem : BaseConfigItem {
    static constexpr int REWARD_COUNT = 5;

    struct RewardItem {
        /// A reward item name, or "none".
        std::string objectIndex;
        int count = 0;
        std::string resourceFile;
    };

    void ReadOrWrite(IFileStream& stream) override;

    /// The slots that hold something.
    const std::vector<RewardItem>& ListReward() const { return lreward; }
    /// The total of each item, in order of first appearance.
    OrderedMap<std::string, int> GetRewardDict() const;

    std::string index;
    std::array<RewardItem, REWARD_COUNT> rewards;

private:
    std::vector<RewardItem> lreward;
};

class EventPackageConfig : public BaseConfig<EventPackageConfigItem> {
public:
    const EventPackageConfigItem* GetItem(std::string_view index) const {
        return First(&EventPackageConfigItem::index, index);
    }
};

}  // namespace redoubt
