#pragma once

#include "config/tables/shop_configs.h"
#include "player/controllers/required.h"

namespace redoubt {

/// What the shop row of that index holds. Throws for a row that is no package.
inline const ShopPackageConfigItem& PackageOf(std::string_view index) {
    return Required(ShopConfig::shopPackageConfig().GetShopPackageConfigItem(index), "package", index);
}

}  // namespace redoubt
