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
    /// Starts the store's own dialog. A completed purchase arrives at `IAPController::RewardPlayer`, and a cancelled
    /// one nowhere. The sale stays pending until that call returns, which it does once the reward is saved.
    virtual void Purchase(const std::string& productId) = 0;
    /// Hands each pending sale to `IAPController::RewardPlayer` again; the game asks once it has started.
    virtual void DeliverPending() = 0;
};

inline InAppStore& Store() {
    return Port<InAppStore>::Get();
}

}  // namespace redoubt
