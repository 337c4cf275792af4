/*
 * Corrects the highlights when a turret goes while a card is selected in the random mode.
 * CorrectHighlightsOfFreedCell goes by the kind of card: it removes the mark on the cell, marks
 * the cell as free, or cancels the selection if the card was working on that very turret. Outside
 * a running random battle it does nothing.
 */
#include "battle/turrets/freed_cell_highlights.h"

#include "battle/field/other_object_manager.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "battle/tile_popups/click_tile_popup_manager.h"
#include "battle/tile_popups/popup_place_change_turret.h"
#include "battle/turrets/tower_object.h"

namespace redoubt {
namespace {

void Unmark(const TowerObject& gone) {
    OtherObjectManager::instance->DespawnHightLightTower(gone.posArray);
}

void MarkAsFree(const TowerObject& gone, bool isYellow) {
    OtherObjectManager::instance->SpawnItemSelect(gone.Position(), gone.posArray, 1, isYellow, false);
}

void CorrectForChange(GamePlayModeRandomManager& battle, const TowerObject& gone) {
    const auto* popup = ClickTilePopupManager::instance->GetPopupClick<PopupPlaceChangeTurret>();
    if (!popup) return Unmark(gone);
    // A popup open on another turret leaves both the selection and the marks as they are.
    if (popup->posArray == gone.posArray) battle.CancelCardSelect();
}

void CorrectForMove(GamePlayModeRandomManager& battle, const TowerObject& gone) {
    // The order matters: first the turret being moved itself, then another turret on the move, for
    // which this cell is now a free target, and last no turret picked yet.
    if (battle.IsSameTowerObjMove(gone.posArray)) return battle.CancelCardSelect();
    if (battle.IsTowerObjMove()) return MarkAsFree(gone, false);
    Unmark(gone);
}

}  // namespace

void CorrectHighlightsOfFreedCell(const TowerObject& gone) {
    GamePlayModeRandomManager* battle = GamePlayModeRandomManager::Running();
    if (!battle) return;
    if (battle->IsChangeTower()) CorrectForChange(*battle, gone);
    if (battle->IsMoveTower()) CorrectForMove(*battle, gone);

    // For these two cards a turret at its top level is passed over.
    const bool isLevelCard = battle->IsSelectLifeTimeCard() || battle->IsSelectUpgradeCard();
    if (battle->IsHero() || (battle->IsIncreaseDmg() && CanTakeDamageCard(gone)) || (isLevelCard && !gone.IsLevelMax()))
        Unmark(gone);
    // The card is read afresh, as the steps above may have cancelled it. This comes after Unmark,
    // so that the free mark is not removed again.
    if (GetLevelTower(battle->cardSelectRx.Get()) > 0) MarkAsFree(gone, true);
}

}  // namespace redoubt
