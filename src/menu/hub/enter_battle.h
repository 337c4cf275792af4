#pragma once

#include <string>

namespace redoubt {

/// Fades to a battle scene, which plays that stage or map. It costs nothing in any mode.
void EnterBattle(const std::string& scene, int stage);

}  // namespace redoubt
