#pragma once

#include <string>
#include <vector>

#include "engine/core/observable.h"
#include "engine/scene/node.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

class ArrowObstacle;
class ArrowPointSpawnEnemy;
class Critical;
class HpBar;
class IconBuffHero;
class ObjectPool;
class TextCooldownFire;
class TimeLifeTurret;

/// Hands out the small widgets that float over the map, from a pool on its node. Points are in the world.
/// A widget that has been given back is soon somebody else's: forget it then.
class InfoObjectPresenter : public SceneSingleton<InfoObjectPresenter> {
public:
    /// A bar that follows its target, and one that stays at a point.
    HpBar& SpawnHpBar(Node& target, const std::string& name, const Observable<float>& hp, float maxHp, float speed,
                      float radiusCollider, bool isEnemy);
    HpBar& SpawnHpBar(Vec2 posTarget, const std::string& name, const Observable<float>& hp, float maxHp,
                      float radiusCollider, bool isEnemy);
    /// Does nothing for null.
    void DespawnHpEnemy(HpBar* bar);
    void DespawnAllHpEnemy();

    TextCooldownFire& SpawnCooldownFire(Vec2 posTarget, float radiusCollider);
    Critical& SpawnCritle(Vec2 pos);
    TimeLifeTurret& SpawnTimeLife(Vec2 pos, Vec2i cell);
    void SpawnRewardDestroy(Vec2 pos, float value);
    IconBuffHero& SpawnBuffHeroAsync(Vec2 pos);

    /// Moves the one marker of the turrets' chosen obstacle there.
    void SpawnArrowObstacle(Vec2 pos);
    void DestroyArrowObstacle();

    /// Points at a spawn point for a moment. An arrow that already does begins its life again.
    void SpawnArrowPointSpawnEnemy(Vec2 posTarget);
    ArrowPointSpawnEnemy* GetArrowPointSpawnEnemy(Vec2 posTarget) const;
    bool IsArrowExist(Vec2 posTarget) const { return GetArrowPointSpawnEnemy(posTarget) != nullptr; }
    void DespawnArrowPointSpawnEnemy(ArrowPointSpawnEnemy& arrow);
    void DespawnAllArrowPointSpawnEnemy();

    void DespawnUI(Node& widget);
    /// For a stage's start.
    void DespawnAllUI();

private:
    void Awake() override;
    HpBar& TakeHpBar(bool isEnemy);

    Ref<ObjectPool> poolUI;
    Ref<ArrowObstacle> arrowObstacle;
    std::vector<Ref<HpBar>> hpBarForEnemy;
    std::vector<Ref<ArrowPointSpawnEnemy>> arrowPointSpawnEnemies;
};

}  // namespace redoubt
