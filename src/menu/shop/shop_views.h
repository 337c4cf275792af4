#pragma once

#include "widgets/kit.h"

namespace redoubt {

// The look of everything that is for sale, in the shop and in the events.

/// The key of a product card's face. There is none in red.
std::string ProductFace(Tone tone);

/// A card with a title across its head, and below it a column to `Add` to.
View ProductCard(Tone tone, const View& title);

/// Takes up a card's spare room with a picture in a glow. Pin amounts and badges on it.
View Showcase(const View& picture, Color glow);
/// The same, before turning rays.
View GrandShowcase(const View& picture, Color glow);

/// The button at the foot of a card.
View BuyButton(Tone tone, const Caption& caption);

/// Darkens a whole card and takes the taps meant for it. A drag still scrolls the list around it.
View CardCover(const std::string& icon, const View& caption);
View SoldOutCover();

/// The plate that tells a discount, on the top right corner of its parent.
View DiscountTag(const View& caption);

/// A strip of illustration behind a row, at the head of a dialog.
View SaleBanner(const View& row);

}  // namespace redoubt
