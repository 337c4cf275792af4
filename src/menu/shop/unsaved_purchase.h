#pragma once

#include <exception>
#include <string_view>

namespace redoubt {

/// Tells the player that a purchase was not made, as it could not be saved (its controller has put everything back),
/// and logs why. `what` names the purchase in the log.
void TellUnsavedPurchase(std::string_view what, const std::exception& error);

}  // namespace redoubt
