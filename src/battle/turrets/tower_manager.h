#pragma once

#include <map>
#include <vector>

#include "battle/turrets/tower_object.h"
#include "engine/scene/templates.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

/// Places turrets and keeps the list of them. A cell can hold several for a while: a hidden turret with its stand-in,
/// or the old and the new level during an upgrade.
class TowerManager : public SceneSingleton<TowerManager> {
public:
    /// Each kind's templates, in order of level.
    using TemplatesByType = std::map<ObjectType, std::vector<Template>>;

    explicit TowerManager(TemplatesByType templates) : templates(std::move(templates)) {}

    /// The turret is registered only after its first-frame step, so the caller's next lines run before that.
    /// Fails for a kind or level without a template; yields null if the stage restarts meanwhile.
    ///
    ///     TowerManager::instance->SpawnTurret({.objectType = type, .pos = pos, .posArray = cell}).Forget();
    Task<Ref<TowerObject>> SpawnTurret(TurretSpawn spawn);
    void AddTurret(TowerObject& turret, Vec2 posWorld);
    /// Unlists the turret and frees its cell; `TowerObject::DestroyTurret` calls this.
    void RemoveTurret(TowerObject& turret);
    void DespawnAllTower();

    bool IsHasTurret(Vec2i cell) const;
    /// In order of registration, so a hidden turret comes before its stand-in.
    std::vector<Ref<TowerObject>> GetTurrets(Vec2i cell) const;

    /// In order of registration.
    std::vector<Ref<TowerObject>> lTurret;

private:
    const Template& TemplateOf(ObjectType type, int level) const;

    TemplatesByType templates;
};

}  // namespace redoubt
