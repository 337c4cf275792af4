#pragma once

#include <optional>

#include "config/enums/objects.h"

namespace redoubt {

class GameDriver;

enum class Shopping {
    /// New turrets, but no stat and no skill card.
    turrets,
    everything
};

/// Spends the player's gold and stars in the menu, by taps: on new turrets first, then on whichever stat or skill card
/// does most for its price. It stops at the first that it must save up for. With `onlyKind` it buys for no other
/// turret.
void GoShopping(GameDriver& game, Shopping shopping, std::optional<ObjectType> onlyKind = {});

/// Closes the menu's notices and offers.
void DismissDialogs(GameDriver& game);

}  // namespace redoubt
