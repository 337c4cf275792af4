#pragma once

#include <vector>

#include "menu/tips/item_help.h"

namespace redoubt {

/// How to play, in the order in which it is read.
std::vector<HelpPage> HelpPages();

}  // namespace redoubt
