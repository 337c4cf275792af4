/*
 * Looks the selected obstacle up by its position on each query, so one that has since gone is out
 * of range and has zero health.
 */
#include "battle/modes/common/obstacle_target.h"

#include "battle/obstacles/obstacle_manager.h"
#include "battle/overlay/info_object_presenter.h"

namespace redoubt {

void ObstacleTarget::CancelObstacleSelect() {
    posObstacleSelect.Set(posNonSelect);
    InfoObjectPresenter::instance->DestroyArrowObstacle();
}

bool ObstacleTarget::IsObstacleOnRange(Vec2 turretPos, float range) const {
    if (!IsObstacleSelected()) return false;
    const auto obstacle = ObstacleManager::instance->GetObstacleObject(posObstacleSelect.Get());
    if (!obstacle) return false;
    // The collider's size extends the range: 1 and 3 reach 4, so the squared distance must be
    // below 16, and exactly 4 is out.
    const float reach = obstacle->objCfg.size_collider + range;
    return SqrLength(obstacle->posWorld - turretPos) < reach * reach;
}

float ObstacleTarget::GetPecentHpObstacleCurrent() const {
    const auto obstacle = ObstacleManager::instance->GetObstacleObject(posObstacleSelect.Get());
    return obstacle ? obstacle->pecentHp() * 100 : 0;
}

}  // namespace redoubt
