#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

class Hightlight;
class ObjectPool;
class TowerObject;
class Xicon;

/// Marks on the map: squares around whatever a selected ability or card can be used on, and the X of a refused tap.
class OtherObjectManager : public SceneSingleton<OtherObjectManager> {
public:
    /// The cell of a highlight that is bound to none.
    static constexpr Vec2i POS_OUTSIDE_ARRAY{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

    explicit OtherObjectManager(ObjectPool& pool) : pool(pool) {}

    /// A square of `size` tiles around `pos`.
    Hightlight& SpawnItemSelect(Vec2 pos, Vec2i cell, int size, bool isYellow, bool isFill);
    void SpawnItemSelectTurret(Vec2 pos, Vec2i cell);
    void SpawnItemSelectTurret();
    void SpawnItemSelectTurretNotLvMax();
    /// The guns that can take another damage card.
    void SpawnItemSelectTurretAttackForIncreaseDmg();
    void SpawnItemSelectObstacle();
    void SpawnItemSelectPaths();
    void SpawnItemSelectEmptyGroud(bool isYellow);
    /// The filled square under a turret that has been picked up.
    void SpawnItemSelectMove(Vec2 pos);

    /// Null when no highlight is bound to that cell.
    Hightlight* GetHightLight(Vec2i cell) const;
    void DespawnHightLightTower(Vec2i cell);
    void DespawnHightLight(Hightlight& highlight);
    void DespawnHighlightTurretSelect();
    void DespawnAllItemSelect();
    /// The X too.
    void DespawnAllObject();

    /// There is only one: another refusal moves it.
    void SpawnXicon(Vec2 pos);
    void DespawnXicon();

    /// In the order in which they were made.
    std::vector<Ref<Hightlight>> itemSelects;
    Ref<Xicon> xIcon;

private:
    void DespawnObject(Node& mark);
    void MarkTurrets(bool (*accept)(const TowerObject&));

    ObjectPool& pool;
    Ref<Hightlight> hightlightTurretSelect;
};

/// Whether it is a gun that has had fewer damage cards than are allowed.
bool CanTakeDamageCard(const TowerObject& turret);

/// The manager with its pool.
void BuildOtherObjectManager(Node& node);

}  // namespace redoubt
