/*
 * Runs the buttons that place an ability on the map. A press passes the tutorial, then lock and
 * stock where uses are counted, then the cooldown; only after that is it logged, the tutorial step
 * ended, the callback run and the ability placed. The two subclasses decide whether uses are
 * counted and what placing costs.
 */
#include "battle/tile_popups/btn_place_ability.h"

#include "battle/abilities/ability_manager.h"
#include "battle/hud/ability_face.h"
#include "battle/modes/game_play_manager.h"
#include "battle/tile_popups/option_panel.h"
#include "engine/core/enum_names.h"
#include "engine/render/camera.h"
#include "online/analytics/firebase_controller.h"
#include "player/controllers/ability_controller.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {

View BtnPlaceAbilityBasePresenter::Build() {
    return OptionButton({Make<AbilityFace>(abilityType, AbilityFace::Shape::Round).BIND(face)}).BIND(btnSelect);
}

void BtnPlaceAbilityBasePresenter::SetUp(AbilityIndex ability) {
    abilityType = ability;
    GetNode().name = "place_" + std::string(EnumName(ability));
    face->SetAbility(ability);
    // An uncounted ability has no stock to show, so its face is left without a number.
    if (!IsCounted()) return;
    Subscribe(AbilitySupply::Changes(ability),
              [this, ability] { face->ShowStock(AbilitySupply::Count(ability), AbilitySupply::IsUsable(ability)); });
}

void BtnPlaceAbilityBasePresenter::SetOnClick(std::function<void()> onClick) {
    click = btnSelect->onClick.Subscribe([this, onClick] {
        // The tutorial is asked first, so a press that it forbids opens no shop popup.
        if (!Tutorial().IsCanPressAbility(abilityType) || RefuseIfUnavailable()) return;
        // A press during the cooldown is dropped without a message, and leaves the tutorial step
        // open.
        if (AbilityManager::instance->GetCooldown(abilityType)->IsCooling()) return;
        LogPress();
        Tutorial().EndStepTutorial(true);
        // Place still reads this button's fields after the callback, so `onClick` must not destroy
        // the button on the spot.
        onClick();
        Place();
    });
}

bool BtnPlaceAbilityBasePresenter::RefuseIfUnavailable() const {
    if (!IsCounted()) return false;
    // The lock comes before the stock: a locked ability with none left is refused as locked and
    // does not lead to the shop.
    if (AbilitySupply::RefuseIfLocked(abilityType)) return true;
    if (AbilitySupply::Count(abilityType) > 0) return false;
    AbilityManager::ShowPopupAddAbility(abilityType).Forget();
    return true;
}

bool BtnPlaceAbilityCooldownPresenter::IsCounted() const {
    return IsRandomBattle();
}

void BtnPlaceAbilityCooldownPresenter::LogPress() const {
    if (abilityType == AbilityIndex::mine) FirebaseController::instance->LogEventTutorialProgress("place_ability_04");
    if (abilityType == AbilityIndex::teleport)
        FirebaseController::instance->LogEventTutorialProgress("place_ability_02");
}

void BtnPlaceAbilityCooldownPresenter::Place() {
    AbilityManager::instance->SpawnAbility(abilityType, pos);
    // Outside the random mode a use costs nothing but the cooldown.
    if (IsCounted()) AbilityController::SubAbility(abilityType, 1);
}

void BtnPlaceAbilityCountPresenter::Place() {
    GamePlayManager& battle = *GamePlayManager::instance;
    const bool isGas = abilityType == AbilityIndex::gas;
    // Gas ignores the tapped point and is spawned at the camera's position, and it also starts the
    // freeze.
    AbilityManager::instance->SpawnAbility(abilityType, isGas ? Camera::Main()->GetNode().Position() : pos);
    if (isGas) battle.EnableFreeze();
    AbilityController::SubAbility(abilityType, 1);
    FirebaseController::instance->LogEventResource({.isGet = false,
                                                    .ability = abilityType,
                                                    .delta = 1,
                                                    .reason = battle.GetReasonLogFirebase(),
                                                    .reasonDetail = battle.GetReasonDetail(),
                                                    .playId = battle.u_play_id});
}

}  // namespace redoubt
