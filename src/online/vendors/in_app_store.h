#pragma once

#include <string>

#include "engine/core/port.h"

namespace redoubt {

/// The store that sells products for money.
class InAppStore {
public:
    virtual ~InAppStore() = default;

    /// ISO 4217, such as "USD".
    virtual std::string CurrencyCode() const = 0;
    /// In that currency; 0 for a product that the store does not sell.
    virtual double LocalizedPrice(const std::string& productId) const = 0;
    /// Such as "$0.99"; empty for a product that the store does not sell.
    virtual std::string PriceText(const std::string& productId) const = 0;
    /// Starts the store's own dialog. A completed purchase arrives once at `IAPController::RewardPlayer`, and a
    /// cancelled one nowhere.
    virtual void Purchase(const std::string& productId) = 0;
};

inline InAppStore& Store() {
    return Port<InAppStore>::Get();
}

}  // namespace redoubt
