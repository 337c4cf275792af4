/*
 * Turns a place in a step's configuration into a screen point: a switch picks the kind of target,
 * and a coroutine waits for its owner and reads the position. Cells and enemies go through the
 * main camera, while buttons and cards are asked of the view that owns them. The readers take the
 * position once, at the end of their waits, so a target that moves later has to be asked for
 * again. Reading from the mission list also changes it, because its targets are lifted, and
 * somebody has to roll that back when the step ends.
 */
#include "tutorial/pointers/pointer_targets.h"

#include <algorithm>

#include "battle/dialogs/popup_purchase_random_box.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/field/map_controller.h"
#include "battle/hud/random/ui_gameplay_random_view.h"
#include "battle/modes/game_play_manager.h"
#include "battle/tile_popups/click_tile_popup_manager.h"
#include "battle/tile_popups/popup_place_ability.h"
#include "battle/tile_popups/popup_place_change_turret.h"
#include "battle/tile_popups/popup_place_turret.h"
#include "battle/tile_popups/popup_place_upgrade.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/popup/popup_manager.h"
#include "menu/hub/popup_mission_list.h"
#include "widgets/dialogs/popup_yes_no_ok.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

// Both waits count frames and not seconds, so how long they last depends on the frame rate.
constexpr int framesToSettle = 7;
constexpr int framesForDialog = 10;
/// How far above a button's middle the fingertip lies, in screen pixels.
constexpr float hudButtonRise = 30;
// Added as it is, whereas the HUD's rise goes through `HudRise` and shrinks on small screens.
constexpr float unlockButtonRise = 10;

// Wraps the hide value in a task, so that the switches can return it like any other target. The
// presenter hides the pointer of that location when it gets it.
Task<Vec2> Nowhere() {
    co_return TutorialPort::POS_HIDE_FINGER;
}

// Up is the positive direction of y: {200, 340} raised by 30 gives {200, 370}.
Vec2 Raised(Vec2 point, float rise) {
    return point + Vec2{0, rise};
}

/// The HUD's side buttons are under 60 pixels tall on a screen drawn smaller than the reference canvas, where a full
/// rise would put the fingertip on the button above, so it shrinks with them there.
float HudRise(float rise) {
    // At a scale of 0.5 a rise of 30 becomes 15. At 1.5 it stays 30, since the factor is capped at
    // 1.
    return rise * std::min(1.0f, Canvas::ScaleFactor());
}

/// The list goes on to lift its cell whoever still waits for it, so this outlives a skipped tutorial to put it back.
Task<Vec2> LiftStageCell() {
    const Vec2 point = co_await PopupMissionList::instance->GetPosSelectStage();
    // Checked after the wait, because the tutorial may have ended during it. The rollback of
    // `StepPresenter::HideStep` may then have run before the cell was lifted, so it is repeated
    // here.
    if (Tutorial().isRuningTutorial().Get()) co_return point;
    PopupMissionList::instance->RollbackUI();
    co_return TutorialPort::POS_HIDE_FINGER;
}

}  // namespace

// Not a coroutine itself: it copies the fields that a target needs into the task it returns, so
// the waiting task keeps no reference to `step`.
Task<Vec2> PointerTargets::GetPosFinger(const TutorialConfigItem& step, int indexLocation) {
    const auto& place = step.location_tuts.at(indexLocation);
    using enum TabTutorial;
    switch (place.tut_btn) {
        case tap_empty_ground:
        case tap_machine_gun_on_ground:
        case tap_static_object:
        case tap_on_airway: return GetPosFromPostionCfg({place.x, place.y});

        // The same tower can be offered by two popups, one for building and one for changing a
        // turret, so `tut_location` goes along to tell which one to look in.
        case tap_machine_gun_on_ui: return GetPosFromPopupPlace(ObjectType::machine_gun_tower, place.tut_location);
        case tap_cannon_on_ui: return GetPosFromPopupPlace(ObjectType::cannon_tower, place.tut_location);
        case tap_sniper_on_ui: return GetPosFromPopupPlace(ObjectType::sniper_tower, place.tut_location);
        case tap_upgrade_btn: return GetPosFromPopupPlaceUpgrade();
        case tap_teleport_on_ui: return GetPosFromPopupPlaceAbility(AbilityIndex::teleport);
        case tap_mine_on_ui: return GetPosFromPopupPlaceAbility(AbilityIndex::mine);
        case tap_sonic_strike_on_ui: return GetPosFromPopupPlaceAbility(AbilityIndex::sonic_strike);

        case tap_item_box: return FromHud(&UIGameplayView::GetPosBtnInventory, hudButtonRise);
        case tap_random_box_icon: return FromHud(&UIGameplayView::GetPosBtnRandomBox);
        case tap_air_way_btn: return GetPosBtnEnableAircraft();
        // The orders count from one and the indexes from zero, so order 01 is card 0 and order 02
        // is card 1.
        case tap_card_order_01: return GetPosCardRandomMode(step.gameModeType, 0, false);
        case tap_card_order_02: return GetPosCardRandomMode(step.gameModeType, 1, false);
        case tap_change_card_btn:
            return FromConveyor(step.gameModeType, "GetPosChangeCard", &UIGameplayRandomView::GetPosCooldownChange);

        case tap_menu_stage_stage_01_btn: return GetPosBtnSelectStageFromPopupMissionList();
        case tap_menu_stage_play_btn: return FromMenu(&PopupMissionList::GetPosBtnStart);
        case tap_menu_stage_upgrade_btn: return FromMenu(&PopupMissionList::GetPosBtnUpgrade);
        // The page has to be shown before the button is read, so the function that opens it is
        // passed along and runs ahead of the settling frames.
        case tap_menu_upgrade_skill_card_btn:
            return FromMenu(&PopupMissionList::GetPosBtnSkillCard, &PopupMissionList::ShowUpgrades);
        case tap_machine_gun_increase_attack_skill_card:
            return GetPosSkillCardItem(SkillCardIndex::machine_gun_increase_attack);
        case tap_machine_gun_increase_attack_skill_card_unlock_button:
            return FromMenu(&PopupMissionList::GetPosUnlockButton, &PopupMissionList::ShowSkillCards, unlockButtonRise);
        default: return Nowhere();
    }
}

// An arrow has a cell of its own, `x_arrow` and `y_arrow`, so it can point elsewhere than the hand
// of the same location.
Task<Vec2> PointerTargets::GetPosArrow(const TutorialConfigItem& step, int indexLocation) {
    const auto& place = step.location_tuts.at(indexLocation);
    using enum TutorialArrow;
    switch (place.tutorial_arrow) {
        case ground_with_tower:
        case landing_zone:
        case base_entry_01:
        case base_entry_02:
        case ground: return GetPosFromPostionCfg({place.x_arrow, place.y_arrow});

        case spawn_card_timer:
            return FromConveyor(step.gameModeType, "GetPoCooldownSpawnCard",
                                &UIGameplayRandomView::GetPosCooldownSpawnCard);
        case spawn_card_order_02: return GetPosCardRandomMode(step.gameModeType, 1, false);
        case item_from_random_box: return GetPosCardRandomMode(step.gameModeType, 1, true);
        case first_fighter_aircraft_01: return GetPosEnemyObject(ObjectIndex::fighter_aircraft_01);
        case first_carrier_aircraft_01: return GetPosEnemyObject(ObjectIndex::carrier_aircraft_01);
        case machine_gun_increase_cost_sell_in_combat:
            return GetPosSkillCardItem(SkillCardIndex::machine_gun_increase_cost_sell_in_combat);
        default: return Nowhere();
    }
}

// Decided by the mission's name and not by a location, so each location of such a step gets the
// same button. Other steps get null without any wait.
Task<Ref<Node>> PointerTargets::GetParent(const TutorialConfigItem& step) {
    if (step.mission == "select_random_box_buy_button")
        co_return (co_await OnceDialogIsOpen<PopupPurchaseRandomBox>())->GetBtnBuy();
    if (step.mission == "select_random_box_confirm_button")
        co_return (co_await OnceDialogIsOpen<PopupYesNoOk>())->GetBtnYes();
    co_return nullptr;
}

template <class Popup>
Task<Ref<Popup>> PointerTargets::OnceDialogIsOpen() {
    co_await DelayFrames(framesForDialog);
    co_await WaitUntil([] { return PopupManager::GetPopup<Popup>() != nullptr; });
    co_return PopupManager::GetPopup<Popup>();
}

// Without a map the pointer is hidden at once. With one, the wait is for its data, as the
// controller can be there before `mapData` is set.
Task<Vec2> PointerTargets::GetPosFromPostionCfg(Vec2i cell) {
    const auto map = MapController::instance;
    if (!map) co_return TutorialPort::POS_HIDE_FINGER;
    co_await WaitUntil([map] { return map && map->mapData; });
    // Holds for the camera as it is now. If the view moves, the pointers have to be placed again
    // through `StepPresenter::StartStepTutorial`.
    co_return Camera::Main()->WorldToScreen(map->mapData->ArrToWorldPos(cell));
}

// The enemy is looked for once, after the frames, so it must have spawned by then. A missing one
// is an error and not a reason to hide the arrow, and the line after the check relies on `Fail`
// not returning.
Task<Vec2> PointerTargets::GetPosEnemyObject(ObjectIndex objectIndex) {
    co_await DelayFrames(framesToSettle);
    const EnemyObject* enemy = EnemyManager::instance->GetFirstEnemyObject(objectIndex);
    if (!enemy) Fail("there is no {} to point at", EnumName(objectIndex));
    co_return Camera::Main()->WorldToScreen(enemy->GetNode().Position());
}

// Waits for a popup of this very type: another tile popup being open does not end the wait.
template <class Popup>
Task<Ref<Popup>> PointerTargets::OnceTilePopupIsOpen() {
    const auto popups = ClickTilePopupManager::instance;
    co_await DelayFrames(framesToSettle);
    co_await WaitUntil([popups] { return popups && popups->GetPopupClick<Popup>(); });
    co_return popups->GetPopupClick<Popup>();
}

// The inner await is for the popup to open and the outer one for the button's position, which the
// popup gives as a task too. Any location but the two lists hides the hand.
Task<Vec2> PointerTargets::GetPosFromPopupPlace(ObjectType objectType, LocationTutorial popup) {
    if (popup == LocationTutorial::ui_list_tower)
        co_return co_await (co_await OnceTilePopupIsOpen<PopupPlaceTurret>())->GetPosBtn(objectType);
    if (popup == LocationTutorial::ui_list_tower_change) co_return co_await GetPosFromPopupChangeTurret(objectType);
    co_return TutorialPort::POS_HIDE_FINGER;
}

// The popup is the one that the previous step opened, so it is looked for once, and not awaited.
Task<Vec2> PointerTargets::GetPosFromPopupChangeTurret(ObjectType objectType) {
    const auto popups = ClickTilePopupManager::instance;
    if (!popups) co_return TutorialPort::POS_HIDE_FINGER;
    co_await DelayFrames(framesToSettle);
    // The manager is tested again, since the scene may have changed during the frames above. A
    // lost manager and a closed popup then end in the same failure.
    PopupPlaceChangeTurret* open = popups ? popups->GetPopupClick<PopupPlaceChangeTurret>() : nullptr;
    if (!open) Fail("there is no turret change to point at");
    co_return co_await open->GetPosBtn(objectType);
}

Task<Vec2> PointerTargets::GetPosFromPopupPlaceAbility(AbilityIndex abilityType) {
    co_return co_await (co_await OnceTilePopupIsOpen<PopupPlaceAbility>())->GetPosBtn(abilityType);
}

Task<Vec2> PointerTargets::GetPosFromPopupPlaceUpgrade() {
    // Has to come first: `OnceTilePopupIsOpen` takes the manager once at its start, so a null one
    // would keep its wait from ending.
    if (!ClickTilePopupManager::instance) co_return TutorialPort::POS_HIDE_FINGER;
    co_return co_await (co_await OnceTilePopupIsOpen<PopupPlaceUpgrade>())->GetPosBtnUpgrade();
}

// The frames are counted from when the HUD is there, and `read` runs after them, so that it sees
// the settled layout.
Task<Vec2> PointerTargets::FromHud(Reader<const UIGameplayView> read, float rise) {
    co_await WaitUntil([] { return static_cast<bool>(UIGameplayView::instance); });
    co_await DelayFrames(framesToSettle);
    co_return Raised(read(*UIGameplayView::instance), HudRise(rise));
}

Task<Vec2> PointerTargets::GetPosBtnEnableAircraft() {
    // A folded group hides the button, and lays it out elsewhere: the hand would point at grass, and stay there when
    // the player opens the group again.
    if (UIGameplayView::instance) UIGameplayView::instance->isCollapseGroupBtn.Set(false);
    // The group is opened at the call itself, as this function is no coroutine, and it can unfold
    // during the frames that `FromHud` waits before it reads the button.
    return FromHud(&UIGameplayView::GetPosBtnEnableAircraft, hudButtonRise);
}

// The lambda captures by value because it runs after the settling frames, when this function has
// long returned.
Task<Vec2> PointerTargets::GetPosCardRandomMode(GameModeType gameModeType, int index, bool isRandomBox) {
    return FromConveyor(gameModeType, "GetPosCardRandomMode",
                        [=](const UIGameplayRandomView& hud) { return hud.GetPosCard(index, isRandomBox); });
}

// Callers pass literals for `what`, so the view stays valid for as long as the coroutine lives.
Task<Vec2> PointerTargets::FromConveyor(GameModeType gameModeType, std::string_view what,
                                        Reader<const UIGameplayRandomView> read) {
    // A step of another mode, or no battle at all, hides the pointer silently. Only a random mode
    // step that meets a battle of another mode is logged.
    if (gameModeType != GameModeType::random || !GamePlayManager::instance) co_return TutorialPort::POS_HIDE_FINGER;
    if (GamePlayManager::instance->gameModeType != GameModeType::random) {
        Log::Warning("ERROR_TUTORIAL - {}", what);
        co_return TutorialPort::POS_HIDE_FINGER;
    }
    co_await DelayFrames(framesToSettle);
    co_return read(UIGameplayRandomView::Get());
}

// The order matters: the page is brought forward, then it gets its frames to be laid out, and
// `lift` comes last because it moves the target above the mask as well as returning its point.
Task<Vec2> PointerTargets::FromMenu(Reader<PopupMissionList> lift, std::function<void(PopupMissionList&)> bringForward,
                                    float rise) {
    co_await WaitUntil([] { return static_cast<bool>(PopupMissionList::instance); });
    // The back key passes over a step without doing it, and so without opening the page.
    if (bringForward) bringForward(*PopupMissionList::instance);
    co_await DelayFrames(framesToSettle);
    // Nothing would give back what is lifted once its step is over: the step after it may wait for a battle.
    if (Tutorial().isWaitRunTutorial()) co_return TutorialPort::POS_HIDE_FINGER;
    co_return Raised(lift(*PopupMissionList::instance), rise);
}

// Kept apart from `FromMenu` because the cell's position comes as a task, which a `Reader` cannot
// return, and because its check for an ended tutorial must follow the lift.
Task<Vec2> PointerTargets::GetPosBtnSelectStageFromPopupMissionList() {
    co_await WaitUntil([] { return static_cast<bool>(PopupMissionList::instance); });
    co_await DelayFrames(framesToSettle);
    co_return co_await LiftStageCell();
}

// Serves hands and arrows alike. Both open the skill cards' page first.
Task<Vec2> PointerTargets::GetPosSkillCardItem(SkillCardIndex skillCardIndex) {
    return FromMenu([=](PopupMissionList& menu) { return menu.GetPosSkillCardItem(skillCardIndex); },
                    &PopupMissionList::ShowSkillCards);
}

}  // namespace redoubt
