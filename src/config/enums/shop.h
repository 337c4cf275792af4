#pragma once

#include <boost/describe/enum.hpp>

namespace redoubt {

/// The shop tab of a product.
enum class CategoryType { none, gold, item, package, ads, special = 6, energy };
BOOST_DESCRIBE_ENUM(CategoryType, none, gold, item, package, ads, special, energy)

BOOST_DEFINE_ENUM_CLASS(IAPProductType, consumable, nonconsumable)

/// The stores in which a product is offered.
BOOST_DEFINE_ENUM_CLASS(ShopFlatformType, all, all_except_amazon, amazon, microsoft_store,
                        all_except_amazon_and_microsoft_store)

/// The period over which purchases of a product are counted.
BOOST_DEFINE_ENUM_CLASS(BuyLimit, none, daily, account, black_friday_offer, black_friday_reward)

/// How a product is paid.
enum class PurchaseType { none = -1, ad, cash, gold };
BOOST_DESCRIBE_ENUM(PurchaseType, none, ad, cash, gold)

enum class PurchaseTypeRandomShop { none = -1, random_mode_resource };
BOOST_DESCRIBE_ENUM(PurchaseTypeRandomShop, none, random_mode_resource)

/// The offer list and the endless reward chain.
enum class EventIndex { none = -1, black_friday_offer, black_friday_reward };
BOOST_DESCRIBE_ENUM(EventIndex, none, black_friday_offer, black_friday_reward)

/// When a package's slot is received: with the purchase, or on a day of the attendance calendar.
BOOST_DEFINE_ENUM_CLASS(ItemReceivedShopPackageType, none, login_day)

inline namespace BuyLimitExtension {
EventIndex GetEventIndex(BuyLimit limit);
}  // namespace BuyLimitExtension

inline namespace ShopFlatformTypeExtension {
/// Whether this build offers the products of that platform.
bool IsValid(ShopFlatformType platform);
}  // namespace ShopFlatformTypeExtension

}  // namespace redoubt
