/*
 * Matches purchase limits to events by spelling, so `daily` and `account` give `none`, and filters
 * products by store platform.
 */
#include "config/enums/shop.h"

#include "config/enums/same_name.h"

namespace redoubt {

EventIndex BuyLimitExtension::GetEventIndex(BuyLimit limit) {
    return SameName<EventIndex>(limit);
}

bool ShopFlatformTypeExtension::IsValid(ShopFlatformType platform) {
    return platform != ShopFlatformType::amazon && platform != ShopFlatformType::microsoft_store;
}

}  // namespace redoubt
