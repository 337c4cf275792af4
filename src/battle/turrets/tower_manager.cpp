/*
 * Creates turrets from templates, lists them and keeps the map's empty cells in step with that
 * list. A spawn waits for the turret's first-frame step, sets it up and then registers it.
 * Removal, which starts in the turret itself, frees the cell when no other turret is listed there.
 */
#include "battle/turrets/tower_manager.h"

#include "battle/combat/erase_first.h"
#include "battle/field/map_controller.h"
#include "battle/field/other_object_manager.h"
#include "battle/modes/game_play_manager.h"
#include "battle/turrets/freed_cell_highlights.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace redoubt {

const Template& TowerManager::TemplateOf(ObjectType type, int level) const {
    const auto levels = templates.find(type);
    // Levels count from 1 and the vector from 0, so level 2 reads entry 1.
    if (levels == templates.end() || level < 1 || level > std::ssize(levels->second)) {
        Fail("there is no turret {} of level {}", EnumName(type), level);
    }
    return levels->second[level - 1];
}

Task<Ref<TowerObject>> TowerManager::SpawnTurret(TurretSpawn spawn) {
    Node& node = Instantiate(TemplateOf(spawn.objectType, spawn.levelTurret), GetNode());
    node.SetPosition(spawn.pos);
    const Ref turret = node.Require<TowerObject>();
    // Set before the wait, so that a successor does not show up pointing another way for a frame.
    turret->SetBarrelRotation(spawn.rotation);

    co_await WaitUntil([turret] { return !turret || turret->isInit; });
    // The stage may have been cleared during the wait; such a turret must not be set up or listed.
    if (!turret || turret->GetNode().IsDoomed()) co_return nullptr;

    turret->OnSpawnTurret(spawn);
    AddTurret(*turret, spawn.pos);
    if (IsApplyTurret(GamePlayManager::instance->GetSelectAbility())) {
        OtherObjectManager::instance->SpawnItemSelectTurret(spawn.pos, spawn.posArray);
    }
    co_return turret;
}

void TowerManager::AddTurret(TowerObject& turret, Vec2 posWorld) {
    MapController::instance->RemovePosEmptyGround(posWorld);
    lTurret.emplace_back(turret);
}

void TowerManager::RemoveTurret(TowerObject& turret) {
    // During an upgrade the new level is already listed on the cell when the old one goes, so the
    // cell stays taken.
    if (EraseFirst(lTurret, &turret) && !IsHasTurret(turret.posArray)) {
        // Worked out from the cell, since a turret that is still sliding is not at its place yet.
        MapController::instance->AddPosEmptyGround(MapController::instance->mapData->ArrToWorldPos(turret.posArray));
        CorrectHighlightsOfFreedCell(turret);
    }
    GamePlayManager::instance->RemoveTowerObjMove(turret);
}

void TowerManager::DespawnAllTower() {
    // Loops over a copy, because each `DestroyTurret` erases its turret from `lTurret`.
    for (const Ref<TowerObject>& turret : std::vector(lTurret)) turret->DestroyTurret();
    // Those that are still waiting to be registered.
    GetNode().DestroyChildren();
}

bool TowerManager::IsHasTurret(Vec2i cell) const {
    return std::ranges::any_of(lTurret, [cell](const Ref<TowerObject>& turret) { return turret->posArray == cell; });
}

std::vector<Ref<TowerObject>> TowerManager::GetTurrets(Vec2i cell) const {
    std::vector<Ref<TowerObject>> onCell;
    std::ranges::copy_if(lTurret, std::back_inserter(onCell),
                         [cell](const Ref<TowerObject>& turret) { return turret->posArray == cell; });
    return onCell;
}

}  // namespace redoubt
