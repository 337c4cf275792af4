#pragma once

#include <string>
#include <string_view>

#include "widgets/kit/labels.h"

// What content stands on. Each surface is a padded `Stack`, and catches the pointer.

namespace redoubt {

/// The key of a kit sprite that comes in every tone: "button", "round", "ribbon" or "tag".
std::string TonedSprite(std::string_view shape, Tone tone);

/// A region of a screen.
View Panel(const View& content);
/// Sunk into a panel or a dialog: for lists, descriptions, pictures.
View Well(const View& content);
/// Raised from a panel or a well: one row, one offer. The amber one is chosen or precious.
View Card(const View& content);
View AmberCard(const View& content);
/// A dark capsule for one line.
View Pill(const View& content);
/// Across the top and the bottom of a screen.
View TopBar(const View& content);
View BottomBar(const View& content);

/// A banner with tails, for a heading.
View Ribbon(const Caption& caption, Tone tone = Tone::amber);
/// A small coloured plate: "NEW", "Lv. 3".
View Tag(const Caption& caption, Tone tone = Tone::red);
/// A line across a column.
View Divider();
/// A heading between two lines.
View SectionTitle(const Caption& caption);
/// A card with a caption at the left and its control or value at the right.
View FormRow(const Caption& caption, const View& control);

}  // namespace redoubt
