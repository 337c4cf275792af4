/*
 * Sets up the managers of a battle scene, each on a child node and supplied with its templates.
 * Turrets and abilities take their templates directly, while the others get an object pool filled
 * with theirs. Two need a further step: the enemy manager has its worn effects wired, and the
 * trace manager receives the enemy traces.
 */
#include "battle/combat/combat_managers.h"

#include "battle/abilities/ability_manager.h"
#include "battle/abilities/ability_templates.h"
#include "battle/effects/effect_templates.h"
#include "battle/effects/explosion_manager.h"
#include "battle/effects/impact_manager.h"
#include "battle/effects/trace_manager.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/enemies/enemy_templates.h"
#include "battle/enemies/worn_effect_templates.h"
#include "battle/projectiles/bullet_manager.h"
#include "battle/projectiles/bullet_shell.h"
#include "battle/projectiles/projectile_templates.h"
#include "battle/turrets/tower_manager.h"
#include "battle/turrets/turret_templates.h"

namespace redoubt {
namespace {

template <class Manager>
Manager& AddWithPool(Node& scene, ObjectPool::Entries entries) {
    Node& node = scene.AddChild(TypeName<Manager>());
    // The pool has to be on the node first, because the manager is constructed with it.
    return node.Add<Manager>(node.Add<ObjectPool>(std::move(entries)));
}

}  // namespace

void AddCombatManagers(Node& scene) {
    scene.AddChild("TowerManager").Add<TowerManager>(TurretTemplates());
    scene.AddChild("AbilityManager").Add<AbilityManager>(AbilityTemplates());
    WireWornEffects(AddWithPool<EnemyManager>(scene, EnemyTemplates()));
    AddWithPool<BulletManager>(scene, BulletTemplates());
    AddWithPool<BulletShellManager>(scene, BulletShellTemplates());
    AddWithPool<ExplosionManager>(scene, ExplosionTemplates());
    AddWithPool<ImpactManager>(scene, ImpactTemplates());
    AddWithPool<TraceManager>(scene, TraceTemplates()).traceConfig = EnemyTraces();
}

}  // namespace redoubt
