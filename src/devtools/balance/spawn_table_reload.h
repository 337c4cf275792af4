#pragma once

#include <string>

namespace redoubt {

/// Reads the campaign's waves anew from their CSV source in that folder, plays a running stage's wave again by them,
/// logs what differs and sums that up in a toast. A source that cannot be read changes nothing.
void LoadConfigEnemySpawn(const std::string& tablesFolder);

}  // namespace redoubt
