#pragma once

namespace redoubt {

class EnemyManager;

/// Gives the manager the burn, stun and slow effects and the star badge, and their place on each kind of enemy.
void WireWornEffects(EnemyManager& manager);

}  // namespace redoubt
