/*
 * Turns a finished touch into at most one tap on the map. A point on an airway's line is handled
 * as such while air is enabled; otherwise it becomes a tile, and a short-lived CellTap looks for a
 * turret first and then goes by the cell's family. On turrets, obstacles and airways the selected
 * ability is offered the tap first and the random mode's cards second, and the usual action
 * follows only if neither takes it. Both entry points ignore taps while the tutorial is between
 * steps.
 */
#include "battle/field/map_taps.h"

#include <algorithm>

#include "battle/abilities/ability_manager.h"
#include "battle/field/landing_zone_manager.h"
#include "battle/field/map_controller.h"
#include "battle/field/other_object_manager.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/overlay/info_object_presenter.h"
#include "battle/tile_popups/click_tile_popup_manager.h"
#include "battle/turrets/tower_manager.h"
#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "framework/camera/camera_controller.h"
#include "framework/components/ui_event_controller.h"
#include "framework/utils/input.h"
#include "online/analytics/firebase_controller.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

/// On a denser screen than this a tap may wander further.
constexpr float referenceDpi = 400;

bool IsTutorialBetweenSteps() {
    const TutorialPort& tutorial = Tutorial();
    return tutorial.isProgressTutorial() && tutorial.isWaitRunTutorial() && tutorial.IsTutorialForGameplay();
}

// With air disabled, a tap on an airway's line goes to the cell beneath it instead.
bool IsClickAircraftPath(Vec2 point) {
    return GamePlayManager::instance->isEnableAir() && LandingZoneManager::instance->IsOnAirway(point);
}

/// One tap on one cell.
class CellTap {
public:
    // Members are initialised in the order of their declaration, not of this list: map has to stay
    // declared before cell, and cell before pos, as each is worked out from the one before. The
    // map must exist by now; CheckClickOnMap tests that, and a direct caller of OnClickOnMap has
    // to see to it.
    explicit CellTap(Vec2i tile) : posClick(tile), cell(map.TileCoordToArrCoord(tile)), pos(map.ArrToWorldPos(cell)) {}

    void Handle() {
        // Looked at before the family. When the tutorial bars taps on turrets, the switch runs
        // instead, and OnGround then turns down the occupied cell.
        if (TowerManager::instance->IsHasTurret(cell) && Tutorial().IsCanClickTurret()) return OnTurret();
        switch (map.FamilyAt(cell)) {
            case TileCode::GROUND: return OnGround();
            case TileCode::PATH: return OnPath();
            case TileCode::SMALL_OBSTACLE:
            case TileCode::BIG_OBSTACLE: return OnObstacle();
            case TileCode::DECORATOR: return Refuse();
            default: return DropUnusedAbility();
        }
    }

private:
    void OnTurret() {
        const auto turrets = TowerManager::instance->GetTurrets(cell);
        if (abilities.ActiveAbilityOnTurret(battle.GetSelectAbility(), turrets, false)) return;
        if (cards && cards->ActiceCardOnTurret(turrets)) return;

        const auto isShown = [](const Ref<TowerObject>& turret) { return turret->GetNode().IsActive(); };
        // Searches from the back, so the last active turret of the cell is taken, and the first
        // one if none is active. With three of which only the third is inactive, the second is
        // used. The list must not be empty, which the IsHasTurret test in Handle sees to.
        const auto shown = std::find_if(turrets.rbegin(), turrets.rend(), isShown);
        TowerObject& turret = shown == turrets.rend() ? *turrets.front() : **shown;
        if (battle.IsChangeTower()) {
            if (!Tutorial().IsCanOpenChangeTurret(cell)) return;
            if (!isShown(turrets.front())) Log::Debug("Turret changed tower");
            popups.OpenPopupChangeTurret(posClick, cell, turret, false);
            EndTutorialStep();
        } else if (battle.IsMoveTower()) {
            if (battle.IsSameTowerObjMove(cell)) return;
            // Only the first pick-up lays out the squares on free ground. Choosing another turret
            // afterwards keeps them; spawning again would put a second set on top, because
            // spawning does not clear the old one.
            if (!battle.IsTowerObjMove()) OtherObjectManager::instance->SpawnItemSelectEmptyGroud(false);
            battle.SetTowerObjMove(turrets);
            EndTutorialStep();
        } else {
            popups.OpenPopupUpgrade(posClick, cell, turret);
            EndTutorialStep();
            // Called directly and not through DropUnusedAbility, so the selection ends during a
            // tutorial too.
            battle.DisAbilitySelect(battle.GetSelectAbility(), false);
        }
    }

    void OnGround() {
        // A turret that the tutorial does not let the player tap still takes up its cell.
        if (!Tutorial().IsCanOpenTurret(cell) || TowerManager::instance->IsHasTurret(cell)) return DropUnusedAbility();
        // With a turret picked up, the tap is its destination, and the return keeps the build
        // popup from opening as well.
        if (battle.IsMoveTower() && battle.IsTowerObjMove())
            return battle.CompleteMoveTower(pos, cell, battle.IsAbilityNone());

        if (cards) cards->ActiveCardOnEmptyGround(cell, pos);
        popups.OpenPopupTurret(posClick, cell);
        EndTutorialStep();
        DropUnusedAbility();
    }

    void OnPath() {
        if (!Tutorial().IsCanOpenAbility(cell)) return;
        if (battle.isEnableAir()) {
            OtherObjectManager::instance->SpawnXicon(pos);
        } else {
            if (abilities.ActiveAbilityOnGround(battle.GetSelectAbility(), pos, false)) return;
            if (cards && cards->ActiveAbilityOnGround(pos)) return;
            popups.OpenPopupAbility(posClick, cell, true);
        }
        EndTutorialStep();
        DropUnusedAbility();
    }

    void OnObstacle() {
        if (!Tutorial().IsCanClickObstacle(cell)) return;
        // The abilities, the cards and the selection get the obstacle's own posArray and not the
        // tapped cell, so every cell of a big obstacle stands for the same target. A cell of an
        // obstacle family without an object on it gets the X.
        const auto obstacle = ObstacleManager::instance->GetObstacleObject(pos.x, pos.y);
        if (!obstacle) return Refuse();
        if (abilities.ActiveAbilityOnObstacle(battle.GetSelectAbility(), obstacle->posArray, pos, false)) return;
        if (cards && cards->ActiveAbilityOnObstacle(obstacle->posArray, pos)) return;

        HandleClickObstacle(*obstacle);
        // Selecting or deselecting a big obstacle leaves the tutorial step open.
        if (map.FamilyAt(cell) == TileCode::SMALL_OBSTACLE) EndTutorialStep();
        DropUnusedAbility();
    }

    void HandleClickObstacle(const ObstacleObject& obstacle) {
        // A second tap on the selected obstacle takes the selection back.
        if (battle.IsSameObstacleSelected(obstacle.posArray)) {
            battle.CancelObstacleSelect();
            FirebaseController::instance->LogEventTutorialProgress("stop_destroy_static_object");
        } else {
            battle.SetObstacleSelect(obstacle.posArray);
            InfoObjectPresenter::instance->SpawnArrowObstacle(obstacle.posWorld);
        }
    }

    void Refuse() {
        OtherObjectManager::instance->SpawnXicon(pos);
        DropUnusedAbility();
    }

    // While a tutorial runs the selection stays, so a tap that leads nowhere does not cost the
    // player the chosen ability.
    void DropUnusedAbility() {
        if (!Tutorial().isProgressTutorial()) battle.DisAbilitySelect(battle.GetSelectAbility(), false);
    }

    static void EndTutorialStep() { Tutorial().EndStepTutorial(true); }

    GamePlayManager& battle = *GamePlayManager::instance;
    /// Null outside the random mode.
    CardHand* cards = GamePlayModeRandomManager::Running();
    AbilityManager& abilities = *AbilityManager::instance;
    ClickTilePopupManager& popups = *ClickTilePopupManager::instance;
    const MapData& map = *MapController::instance->mapData;

    /// The cell's lower-left corner in the world, the cell, and its middle.
    const Vec2 posClick;
    const Vec2i cell;
    const Vec2 pos;
};

}  // namespace

void MapTaps::Start() {
    // At 800 dpi the limit of 5 pixels becomes 10; at 200 dpi the factor is held at 1, so it stays
    // 5. It is scaled in place, so a second run would scale it again.
    starClickMap *= std::max(Screen::Dpi() / referenceDpi, 1.F);
}

void MapTaps::CheckClickOnMap() {
    const Vec2 touch = StaticUtils::GetTouchPosition();
    if (StaticUtils::IsBeginTouchScreen() && !UiEventController::ClickedOnAnyUI(touch)) lastClickPos = touch;
    if (!StaticUtils::IsEndTouchScreen()) return;

    // The start is taken out even if the touch is then rejected. Left behind, it would be paired
    // with the end of a later touch that began on the interface and so stored no start of its own.
    const std::optional<Vec2> began = std::exchange(lastClickPos, std::nullopt);
    // Only the two ends are compared: a finger that wanders off and comes back still taps. With a
    // limit of 5, a distance of 4.9 is a tap and 5 is a drag.
    if (!began || Distance(*began, touch) >= starClickMap || !MapController::instance->mapData) return;
    const Vec2 point = CameraController::instance->mainCamera->ScreenToWorld(touch);
    IsClickAircraftPath(point) ? OnClickOnAircraftPath(point) : OnClickOnMap(MapData::WorldToTileCoord(point));
}

void MapTaps::OnClickOnMap(Vec2i tile) {
    if (!IsTutorialBetweenSteps()) CellTap(tile).Handle();
}

void MapTaps::OnClickOnAircraftPath(Vec2 point) {
    if (IsTutorialBetweenSteps()) return;
    if (AbilityManager::instance->ActiveAbilityOnAirway(GamePlayManager::instance->GetSelectAbility(), point, false))
        return;
    if (CardHand* cards = GamePlayModeRandomManager::Running(); cards && cards->ActiveAbilityOnAirway(point)) return;

    ClickTilePopupManager::instance->OpenPopupAbility(point, MapController::instance->mapData->WorldToArrCoord(point),
                                                      false);
    Tutorial().EndStepTutorial(true);
}

}  // namespace redoubt
