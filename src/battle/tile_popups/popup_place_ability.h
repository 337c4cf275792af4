#pragma once

#include "battle/tile_popups/popup_click.h"
#include "config/enums/abilities.h"

namespace redoubt {

class BtnPlaceAbilityBasePresenter;

/// Opens on a road or an airway, with the abilities that can be placed there.
class PopupPlaceAbility : public PopupClick {
public:
    View Build();
    /// Clears the selected ability.
    void OpenPopup(Vec2 posClick, Vec2i posArray, bool isPlusCoord) override;
    /// The screen point of that ability's button once the popup is open; zero without one.
    Task<Vec2> GetPosBtn(AbilityIndex ability);

private:
    void Start() override;

    std::vector<Ref<BtnPlaceAbilityBasePresenter>> btns;
};

}  // namespace redoubt
