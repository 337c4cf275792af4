#pragma once

#include "widgets/ports/dialogs_port.h"

namespace redoubt {

/// Opens the menu's and the developers' dialogs for the floors below them.
class GameDialogs final : public DialogsPort {};

}  // namespace redoubt
