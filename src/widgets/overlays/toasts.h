#pragma once

#include "framework/view/view.h"

namespace redoubt {

/// A `ToastManager` whose toasts have the game's look.
View Toasts();

}  // namespace redoubt
