#pragma once

#include <string>

namespace redoubt {

/// What the platform's store knows of prices. As it stands: a store that has not loaded its products.
class StorePort {
public:
    virtual ~StorePort() = default;

    /// ISO 4217, such as "USD".
    virtual std::string CurrencyCode() const { return {}; }
    /// The price in that currency.
    virtual double LocalizedPrice(const std::string& /*productId*/) const { return 0; }
};

}  // namespace redoubt
