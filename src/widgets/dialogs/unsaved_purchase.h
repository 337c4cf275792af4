#pragma once

#include <exception>
#include <string_view>

namespace redoubt {

/// Tells the player that a purchase or a claim was not made, as it could not be saved (its controller has put
/// everything back), and logs why. `what` names it in the log.
void TellUnsavedPurchase(std::string_view what, const std::exception& error,
                         std::string_view messageKey = "uitext_shop_purchase_not_saved");

}  // namespace redoubt
