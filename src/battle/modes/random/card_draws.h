#pragma once

#include <map>
#include <optional>

#include "config/enums/objects.h"

/// Every draw of a random-mode card. `wave` is the displayed one. A table with nothing to draw throws.
namespace redoubt::CardDraws {

/// The tutorial fixes most of its first cards.
std::optional<ObjectIndex> ForTutorial(int indexCard);
ObjectIndex First();
ObjectIndex ForWave(int wave);
ObjectIndex ByWeights(const std::map<ObjectIndex, float>& weights);
/// Another kind than `card`, or `card` where the table offers no other.
ObjectIndex InExchangeFor(ObjectIndex card, int wave);
/// What a mirror card stands for before any card has been played.
ObjectIndex Mirrored();
ObjectIndex FromBox();
/// The gun that comes every few waves.
ObjectIndex Gift();

}  // namespace redoubt::CardDraws
