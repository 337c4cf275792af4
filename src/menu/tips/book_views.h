#pragma once

// The frame that the tips and the help share: an illustration above its caption, between two arrows.

#include "widgets/kit.h"

namespace redoubt {

/// A `Diorama`, only to be looked at, and beneath it the caption, with room at its sides for the arrows.
View BookPage(const View& illustration, const View& caption);
/// Room for a page that is not there yet, so that its book has its size from the start.
View PageRoom();
/// Each pins itself to its corner of such a page.
View PreviousPageButton();
View NextPageButton();

}  // namespace redoubt
