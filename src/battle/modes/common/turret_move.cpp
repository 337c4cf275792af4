#include "battle/modes/common/turret_move.h"

#include <algorithm>

#include "battle/abilities/ability_manager.h"
#include "battle/field/map_controller.h"
#include "battle/field/other_object_manager.h"
#include "battle/modes/common/battle_state.h"
#include "battle/turrets/tower_manager.h"
#include "config/config_manager.h"
#include "config/tables/ability_config.h"

namespace redoubt {
namespace {

/// 0 where a move is for good.
float StayOfMovedTurret(GameModeType mode) {
    const auto* row = ConfigManager::GetConfig<AbilityConfig>().GetObj(ObjectIndex::move_turret);
    return row ? row->GetActivityTimeInit(mode) : 0;
}

}  // namespace

bool TurretMove::IsSameTowerObjMove(Vec2i cell) const {
    return std::ranges::any_of(towerObjMoves,
                               [cell](const auto& turret) { return turret && turret->posArray == cell; });
}

void TurretMove::SetTowerObjMove(Turrets turrets) {
    if (!isPauseAfterMoveTower) isPauseAfterMoveTower = state.isPause.Get();
    state.isPause.Set(true);
    OtherObjectManager::instance->DespawnHighlightTurretSelect();
    OtherObjectManager::instance->SpawnItemSelectMove(turrets.at(0)->Position());
    towerObjMoves = std::move(turrets);
}

void TurretMove::CompleteMoveTower(Vec2 pos, Vec2i cell, bool isUseCard) {
    // The battle is paused, but an upgrade hands over in real time: the cell may hold another turret by now.
    const Turrets turrets = TowerManager::instance->GetTurrets(towerObjMoves.at(0)->posArray);
    if (const float stay = StayOfMovedTurret(state.gameModeType); stay > 0) PlanReturn(turrets, stay);
    MoveTurrets(turrets, pos, cell);
    AbilityManager::instance->ActiveAbilityCount(AbilityIndex::move_turret, pos, true, isUseCard);
    RestorePauseAfterPick();
    if (isMoveOldPos())
        towerObjMoves = turrets;
    else
        RemoveAllTowerObjMove();
}

void TurretMove::RemoveTowerObjMove(const TowerObject& turret) {
    std::erase(towerObjMoves, &turret);
    if (pendingReturn) std::erase(pendingReturn->turrets, &turret);
    if (towerObjMoves.empty()) RemoveAllTowerObjMove();
}

void TurretMove::RemoveAllTowerObjMove() {
    towerObjMoves.clear();
    RestorePauseAfterPick();
}

void TurretMove::RemoveTowerObjMoveUnlessReturning() {
    if (isMoveOldPos()) return RestorePauseAfterPick();
    RemoveAllTowerObjMove();
}

void TurretMove::RestorePauseAfterPick() {
    if (const auto wasPaused = std::exchange(isPauseAfterMoveTower, std::nullopt)) state.isPause.Set(*wasPaused);
}

void TurretMove::ForgetTurretMoves() {
    pendingReturn.reset();
    RemoveAllTowerObjMove();
}

void TurretMove::PlanReturn(const Turrets& turrets, float seconds) {
    pendingReturn = Return{turrets, turrets.front()->posArray, Cooldown(seconds)};
}

void TurretMove::AdvanceTurretReturns() {
    if (!pendingReturn) return;
    if (pendingReturn->coolDownTurretMove.IsCooling())
        return pendingReturn->coolDownTurretMove.ReduceCooldownDefaultForGameplay();

    const Return planned = *std::exchange(pendingReturn, std::nullopt);
    const Vec2i home = planned.oldPosArrayTurretMove;
    // Whatever was built on the old cell meanwhile keeps it: two turrets never share a cell. A pick made meanwhile
    // and given up stays where it is: only what the move carried goes back.
    if (!planned.turrets.empty() && !TowerManager::instance->IsHasTurret(home)) {
        // A stand-in that was put on it meanwhile goes along.
        const Turrets turrets = TowerManager::instance->GetTurrets(planned.turrets.front()->posArray);
        MoveTurrets(turrets, MapController::instance->mapData->ArrToWorldPos(home), home);
    }
    RemoveAllTowerObjMove();
}

void TurretMove::MoveTurrets(const Turrets& turrets, Vec2 pos, Vec2i cell) const {
    MapController& map = *MapController::instance;
    map.AddPosEmptyGround(map.mapData->ArrToWorldPos(turrets.front()->posArray));
    for (const Ref<TowerObject>& turret : turrets) turret->MoveTo(pos, cell, durationMoveTurret);
    map.RemovePosEmptyGround(pos);
}

}  // namespace redoubt
