#pragma once

#include <string_view>

#include "battle/effects/trace_config.h"
#include "battle/enemies/effect_enemy_config.h"
#include "framework/pool/object_pool.h"

namespace redoubt {

/// The nineteen kinds of enemy.
ObjectPool::Entries EnemyTemplates();
/// The name of a kind's template; empty for an object that is no enemy.
std::string_view EnemyPoolKey(ObjectIndex kind);

/// What goes with the size and the gait of each.
EffectEnemyConfig EnemyEffectPlacements();
TraceConfig EnemyTraces();

}  // namespace redoubt
