/*
 * Offers five abilities on a wheel around a tile, and closes when one of the buttons reports a
 * click or the selected ability changes. OpenPopup clears the selection and hands each button the
 * world point. Start connects the clicks and sets each button up, using the airway counterpart of
 * its ability when air is enabled.
 */
#include "battle/tile_popups/popup_place_ability.h"

#include "battle/modes/game_play_manager.h"
#include "battle/tile_popups/btn_place_ability.h"
#include "battle/tile_popups/option_panel.h"

namespace redoubt {
namespace {

// Teleport and gas have no counterpart here and come back unchanged.
AbilityIndex OnAirway(AbilityIndex ability) {
    switch (ability) {
        case AbilityIndex::mine: return AbilityIndex::sonic_strike;
        case AbilityIndex::barricade: return AbilityIndex::balloon;
        case AbilityIndex::emp_bomb: return AbilityIndex::tetempest;
        default: return ability;
    }
}

}  // namespace

View PopupPlaceAbility::Build() {
    return Frame(OptionWheel({
        Make<BtnPlaceAbilityCooldownPresenter>(AbilityIndex::mine).BIND(btns),
        Make<BtnPlaceAbilityCooldownPresenter>(AbilityIndex::teleport).BIND(btns),
        Make<BtnPlaceAbilityCountPresenter>(AbilityIndex::gas).BIND(btns),
        Make<BtnPlaceAbilityCountPresenter>(AbilityIndex::emp_bomb).BIND(btns),
        Make<BtnPlaceAbilityCountPresenter>(AbilityIndex::barricade).BIND(btns),
    }));
}

void PopupPlaceAbility::OpenPopup(Vec2 posClick, Vec2i posArray, bool isPlusCoord) {
    // The base goes first because it sets `pos`, which the buttons receive below.
    PopupClick::OpenPopup(posClick, posArray, isPlusCoord);
    GamePlayManager::instance->abilitySelect.Set(AbilityIndex::none);
    for (const auto& button : btns) button->SetData(pos);
}

void PopupPlaceAbility::Start() {
    PopupClick::Start();
    const bool isAir = GamePlayManager::instance->isEnableAir();
    for (const auto& button : btns) {
        button->SetOnClick([this] { Close(); });
        button->SetUp(isAir ? OnAirway(button->abilityType) : button->abilityType);
    }
    CloseWhenAbilityChanges();
}

Task<Vec2> PopupPlaceAbility::GetPosBtn(AbilityIndex ability) {
    // The ability is captured by value, since the test may run long after this function has
    // returned.
    return PointOnceOpen(btns, [ability](const auto& button) { return button.abilityType == ability; });
}

}  // namespace redoubt
