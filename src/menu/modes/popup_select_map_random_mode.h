#pragma once

#include <vector>

#include "engine/core/task.h"
#include "framework/common/cooldown.h"
#include "framework/popup/base_popup.h"
#include "menu/modes/item_map_random_mode_presenter.h"

namespace redoubt {

/// Draws one of the random mode's maps by lot and shows the draw as a roulette: the maps ride a belt that slows down
/// until the drawn one stands in the centre. Then its battle begins.
class PopupSelectMapRandomMode : public BasePopup {
public:
    View Build() override;

private:
    void Start() override;
    void Update() override;
    void RandomMap();
    void InitTemplate();
    ItemMapRandomModePresenter& Winner() const { return *lMap.at(stageSelect - 1); }
    /// Brings the map three after the drawn one round to the right end.
    void MapLast();
    Task<> StartMap();

    Ref<Node> parent;
    /// Map n is at n - 1.
    std::vector<Ref<ItemMapRandomModePresenter>> lMap;
    RouletteBelt belt{0, 0};
    Cooldown cooldownRandom;
    int totalMap = 0;
    int stageSelect = 0;
    bool isRun = false;
};

}  // namespace redoubt
