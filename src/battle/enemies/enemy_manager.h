#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "battle/enemies/effect_enemy_config.h"
#include "battle/enemies/enemy_object.h"
#include "engine/scene/templates.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

class LandingZoneObject;
class ObjectPool;

/// Units of one kind that come out one after another. Hit points and speed are final.
struct EnemyGroup {
    ObjectIndex unit_type{};
    float spawn_time_first_enemy = 0;
    /// The ground line or the airway, from 1.
    int spawn_line = 1;
    float spawn_enemy_delay_time = 0;
    int unit_num = 0;
    int indexGroup = 0;
    double inputHp = 0;
    double moveSpeed = 0;
    int amountStar = 0;
    /// For a carrier's troops, which take the zone's routes and skip the first delay.
    const LandingZoneObject* landingZoneObject = nullptr;
    /// Runs when the last unit is out; never for a group that `DespawnAllEnemy` has stopped.
    std::function<void()> onEventEndSpawn{};
};

/// How far a group has come.
struct ObjInfoSpawnEnemy {
    /// To its next unit.
    Cooldown cooldown;
    /// The units that are out.
    int indexEnemy = 0;
};

/// Releases groups of enemies on game time, lists those in play and counts those that have left it.
class EnemyManager : public SceneSingleton<EnemyManager> {
public:
    explicit EnemyManager(ObjectPool& poolEnemy) : poolEnemy(poolEnemy) {}

    /// Starts a group. Throws for a unit without a row and for a line that the map does not have.
    void SpawnEnemy(EnemyGroup group);
    /// One unit at once, on the route that `GetPath` gives, or on this one.
    EnemyObject& SpawnEnemy(const EnemySpawn& spawn, const LandingZoneObject* landingZoneObject = nullptr);
    EnemyObject& SpawnEnemy(const EnemySpawn& spawn, std::span<const PositionInfo> path);
    /// Every group of the wave has been started.
    void CompleteSpawnEnemy() { dictSpawnEnemyFromSaveData.clear(); }

    static std::span<const PositionInfo> GetPath(const EnemyConfigItem& objCfg, int line, int indexEnemyOnGroup,
                                                 const LandingZoneObject* landingZoneObject);
    /// The sorting number of a wave's first unit of that kind.
    static int GetStartLayer(ObjectIndex index);
    /// The state in which group `key` starts: the restored one if there is one, else `duration` before its first unit.
    ObjInfoSpawnEnemy& GetObjSpawnEnemy(int key, float duration);

    /// For `EnemyObject::DespawnEmeny`.
    void DespawnEnemy(EnemyObject& enemy, int amountEnemy);
    /// Stops every group and removes every living enemy; each counts on the death counter.
    void DespawnAllEnemy();

    void PlusAmountEnemyDie(ObjectIndex index, int val);
    int GetAmountEnemyDie(ObjectIndex index) { return dictAmountDieEnemyOnWave[index]; }
    void ResetAmountDieEnemy();
    void IncreaseSpawnEnemy(ObjectIndex index, int amount) { dictSpawnedEnemyOnWave[index] += amount; }
    int GetCountSpawnEnemy(ObjectIndex index) { return dictSpawnedEnemyOnWave[index]; }
    void ResetCountSpawnEnemy() { dictSpawnedEnemyOnWave.clear(); }
    /// Null when none of that kind is in play.
    EnemyObject* GetFirstEnemyObject(ObjectIndex index) const;

    /// What enemies wear. Each is a new child of `parentEffect`.
    Node& SpawnVfxRust(Node& parentEffect, const EnemyConfigItem& objCfg) const;
    Node& SpawnVfxStun(Node& parentEffect, const EnemyConfigItem& objCfg) const;
    Node& SpawnVfxSpeedDebuff(Node& parentEffect, const EnemyConfigItem& objCfg) const;
    StarStrongEnemy& SpawnStarStrongEnemy(Node& parentEffect, const EnemyConfigItem& objCfg, int numberLayer) const;
    Vec2 GetPosStarOnEnemy(const EnemyConfigItem& objCfg) const;

    /// In the order in which they came.
    std::vector<Ref<EnemyObject>> enemyObjects;
    /// The enemies of this wave that have left play: killed, arrived or removed.
    Observable<int> amountDieEnemy;
    /// By group index.
    std::map<int, ObjInfoSpawnEnemy> dictSpawnEnemy;
    /// Restored states that wait for their group to start; each cooldown's duration is the time that was left.
    std::map<int, ObjInfoSpawnEnemy> dictSpawnEnemyFromSaveData;
    int totalAircraftLanedOnWave = 0;

    // Wired by the scene.
    EffectEnemyConfig effectEnemyConfig;
    Template templateRust;
    Template templateRustOnRoad;
    Template templateStun;
    Template templateDebuff;
    Template templateStar;

private:
    struct RunningGroup;

    void Update() override;

    void Step(RunningGroup& group);
    EffectEnemyConfig::EffectEnemyObject PlacementsOf(const EnemyConfigItem& objCfg) const;

    ObjectPool& poolEnemy;
    std::vector<std::shared_ptr<RunningGroup>> runningGroups;
    std::map<ObjectIndex, int> dictSpawnedEnemyOnWave;
    std::map<ObjectIndex, int> dictAmountDieEnemyOnWave;
};

}  // namespace redoubt
