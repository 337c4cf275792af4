/*
 * Lends out the marks on the map from an object pool and takes them back. Each highlight passes
 * through SpawnItemSelect, which lists it in itemSelects; the other spawning methods choose the
 * places, the colour and whether the mark is bound to a cell. The square of a picked-up turret and
 * the X are also held by references of their own, so that each can be removed alone. Spawning
 * highlights does not clear earlier ones, so a caller that wants a fresh set has to despawn first.
 */
#include "battle/field/other_object_manager.h"

#include <algorithm>
#include <ranges>

#include "battle/field/map_controller.h"
#include "battle/field/marks.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/turrets/tower_manager.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "config/tables/turret_config.h"
#include "framework/pool/object_pool.h"

namespace redoubt {

Hightlight& OtherObjectManager::SpawnItemSelect(Vec2 pos, Vec2i cell, int size, bool isYellow, bool isFill) {
    Hightlight& highlight = *pool.Spawn<Hightlight>("highlight");
    highlight.GetNode().SetPosition(pos);
    highlight.SetData(size, cell, isYellow, isFill);
    itemSelects.emplace_back(highlight);
    return highlight;
}

void OtherObjectManager::SpawnItemSelectTurret(Vec2 pos, Vec2i cell) {
    SpawnItemSelect(pos, cell, 1, true, false);
}

// The filter is a plain function pointer, so a lambda passed here cannot capture anything.
void OtherObjectManager::MarkTurrets(bool (*accept)(const TowerObject&)) {
    for (const Ref<TowerObject>& turret : TowerManager::instance->lTurret) {
        // By its cell, since one that has just been moved is still sliding there.
        if (accept(*turret))
            SpawnItemSelectTurret(MapController::instance->mapData->ArrToWorldPos(turret->posArray), turret->posArray);
    }
}

void OtherObjectManager::SpawnItemSelectTurret() {
    MarkTurrets([](const TowerObject&) { return true; });
}

void OtherObjectManager::SpawnItemSelectTurretNotLvMax() {
    MarkTurrets([](const TowerObject& turret) { return !turret.IsLevelMax(); });
}

void OtherObjectManager::SpawnItemSelectTurretAttackForIncreaseDmg() {
    MarkTurrets(CanTakeDamageCard);
}

// Bound to no cell, so a lookup by a turret's cell cannot hit one of these squares.
void OtherObjectManager::SpawnItemSelectObstacle() {
    for (const auto& obstacle : ObstacleManager::instance->lObstacle)
        SpawnItemSelect(obstacle->posWorld, POS_OUTSIDE_ARRAY, obstacle->size, true, false);
}

// Marks what MapController::SetPosPaths has gathered, and so nothing before that has run.
void OtherObjectManager::SpawnItemSelectPaths() {
    for (Vec2 pos : MapController::instance->posPaths) SpawnItemSelect(pos, POS_OUTSIDE_ARRAY, 1, true, false);
}

void OtherObjectManager::SpawnItemSelectEmptyGroud(bool isYellow) {
    for (Vec2 pos : MapController::instance->posEmptyGround)
        SpawnItemSelect(pos, POS_OUTSIDE_ARRAY, 1, isYellow, false);
}

// Listed like the rest and also remembered, so DespawnHighlightTurretSelect can remove it while
// the squares on free ground stay.
void OtherObjectManager::SpawnItemSelectMove(Vec2 pos) {
    hightlightTurretSelect = SpawnItemSelect(pos, POS_OUTSIDE_ARRAY, 1, true, true);
}

// If two marks are bound to the same cell, the one listed first is found.
Hightlight* OtherObjectManager::GetHightLight(Vec2i cell) const {
    const auto found = std::ranges::find(itemSelects, cell, [](const Ref<Hightlight>& mark) { return mark->posArray; });
    return found == itemSelects.end() ? nullptr : found->Get();
}

void OtherObjectManager::DespawnObject(Node& mark) {
    pool.Despawn(mark);
}

void OtherObjectManager::DespawnHightLightTower(Vec2i cell) {
    if (Hightlight* highlight = GetHightLight(cell)) DespawnHightLight(*highlight);
}

// Erases every entry of this mark. There can be two, since the square of a picked-up turret stays
// listed after its return and the pool may hand it out again.
void OtherObjectManager::DespawnHightLight(Hightlight& highlight) {
    std::erase(itemSelects, &highlight);
    DespawnObject(highlight.GetNode());
}

void OtherObjectManager::DespawnHighlightTurretSelect() {
    // The mark stays listed until the list is cleared; returning it again then leaves it in the pool.
    if (const auto mark = std::exchange(hightlightTurretSelect, nullptr)) DespawnObject(mark->GetNode());
}

void OtherObjectManager::DespawnAllItemSelect() {
    DespawnHighlightTurretSelect();
    // The list is emptied before the nodes go back, so whatever runs on a despawn meets an empty
    // list and not one that is being walked.
    const std::vector<Ref<Hightlight>> listed = std::exchange(itemSelects, {});
    for (const Ref<Hightlight>& highlight : listed | std::views::reverse) DespawnObject(highlight->GetNode());
}

void OtherObjectManager::DespawnAllObject() {
    DespawnAllItemSelect();
    DespawnXicon();
}

void OtherObjectManager::SpawnXicon(Vec2 pos) {
    // An X that is still showing is moved and starts its wait anew, so several quick refusals
    // leave a single one.
    if (!xIcon) xIcon = pool.Spawn<Xicon>("Xicon");
    xIcon->GetNode().SetPosition(pos);
    xIcon->Appear();
}

void OtherObjectManager::DespawnXicon() {
    // The reference is cleared first, so the next refusal spawns a mark again. Without an X this
    // does nothing, which lets DespawnAllObject call it at any time.
    if (const auto mark = std::exchange(xIcon, nullptr)) DespawnObject(mark->GetNode());
}

bool CanTakeDamageCard(const TowerObject& turret) {
    const int limit = ConfigManager::GetConfig<GeneralConfig>().random_mode_max_number_for_use_add_dmg_card();
    // With a limit of 3, a gun that has had 2 cards passes and one that has had 3 does not.
    return IsTurretAttack(turret.ObjCfg().index) && turret.amountApplyCardDmg < limit;
}

void BuildOtherObjectManager(Node& node) {
    // These names are the keys that the Spawn calls above use, so a name has to change in both
    // places.
    const ObjectPool::Entries marks{{.name = "highlight", .build = BuildHighlight},
                                    {.name = "Xicon", .build = BuildXicon}};
    node.Add<OtherObjectManager>(node.Add<ObjectPool>(marks));
}

}  // namespace redoubt
