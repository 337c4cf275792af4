#pragma once

#include <memory>
#include <vector>

#include "battle/obstacles/obstacle_config.h"
#include "battle/obstacles/obstacle_object.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

/// Keeps the obstacles that still stand.
class ObstacleManager : public SceneSingleton<ObstacleManager> {
public:
    using Obstacles = std::vector<std::shared_ptr<ObstacleObject>>;

    /// One for each obstacle of the map. A tile whose code names none is left as scenery.
    void SpawnAllObstacle();
    /// `start` is half a tile left of and below its middle. Where the cell is taken, at most that one's life is reset.
    void SpawnObstacleObject(Vec2 start, const StaticObjectConfigItem& row, Vec2i cell, bool isResetObstacle, int size);
    /// Unlists it and leaves holes in the map.
    void DespawnObstacleObject(ObstacleObject& obstacle);
    void DespawnAllObstacle();
    /// Destroys that percentage of them, with their rewards.
    void DespawnObstacleByCheat(int precent);

    /// By its key cell, or by any world point of its square. Null without one.
    std::shared_ptr<ObstacleObject> GetObstacleObject(Vec2i cell) const;
    std::shared_ptr<ObstacleObject> GetObstacleObject(float x, float y) const;
    bool IsHavePosObstacle(Vec2i cell) const { return GetObstacleObject(cell) != nullptr; }
    /// Those that a straight shot crosses, past its target to the map's edge. `posMapTower` is the gun's cell.
    Obstacles GetObstacleObjects(Vec2 posFire, Vec2 posTarget, Vec2i posMapTower) const;
    /// Those whose middle is less than half a tile out of range.
    Obstacles FindAllObstacleOnRange(Vec2 point, float range) const;
    /// Half the width that `config` gives.
    float GetRangeObstacle(ObjectIndex index) const;

    /// Row by row from the top, each from the left.
    Obstacles lObstacle;
    ObstacleConfig config;

private:
    /// An obstacle unlists itself in the middle of a call, so it is kept until the stage starts again.
    Obstacles fallen;
};

}  // namespace redoubt
