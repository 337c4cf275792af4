#pragma once

#include "engine/core/math.h"
#include "engine/core/observable.h"

namespace redoubt {

/// The one obstacle that the player has told the guns to shoot, named by its key cell.
class ObstacleTarget {
public:
    static constexpr Vec2i posNonSelect{-10000, -10000};

    void SetObstacleSelect(Vec2i cell) { posObstacleSelect.Set(cell); }
    /// Also takes the arrow away.
    void CancelObstacleSelect();

    bool IsObstacleSelected() const { return posObstacleSelect.Get() != posNonSelect; }
    bool IsSameObstacleSelected(Vec2i cell) const { return posObstacleSelect.Get() == cell; }
    /// Whether any of the obstacle's circle is within that range. False when none is chosen.
    bool IsObstacleOnRange(Vec2 turretPos, float range) const;
    /// From 0 to 100; 0 when none is chosen.
    float GetPecentHpObstacleCurrent() const;

    Observable<Vec2i> posObstacleSelect{posNonSelect};
};

}  // namespace redoubt
