#pragma once

#include <cstdint>

namespace redoubt {

enum class StatisticType {
    gold_used,
    playtime_stack,
    item_purchased,
    iap_purchased,
    ads_watched,
    item_used,
    iap_paid,
    iap_paid_USD
};

/// A spending, split by where its gold came from. Purchased gold counts as spent first.
struct GoldUse {
    std::int64_t free = 0;
    std::int64_t paid = 0;

    bool operator==(const GoldUse&) const = default;
};

}  // namespace redoubt
