#pragma once

namespace redoubt {

class Node;

/// Gives a battle scene everything that fights: the managers of turrets, enemies, abilities, bullets, shells,
/// explosions, impacts and trails, each on a child of its own with its templates and pools.
void AddCombatManagers(Node& scene);

}  // namespace redoubt
