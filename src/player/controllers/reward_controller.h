#pragma once

#include "engine/core/ordered_map.h"

#include <string>
#include <string_view>
#include <vector>

namespace redoubt {

/// Grants rewards by the names that the tables use: "gold", "gold_ad", "all_item", "energy_ad" or a counted ability.
class RewardController {
public:
    /// Throws for any other name.
    static void AddItem(std::string_view name, int amount);
    static void AddItems(const OrderedMap<std::string, int>& items);
    /// The single items behind a name: "all_item" stands for every counted ability.
    static std::vector<std::string> GetListItem(std::string_view name);
};

}  // namespace redoubt
