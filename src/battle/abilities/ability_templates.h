#pragma once

#include <vector>

#include "battle/abilities/ability_manager.h"

namespace redoubt {

/// The eight abilities that put something on the map.
std::vector<AbilityTemplate> AbilityTemplates();

}  // namespace redoubt
