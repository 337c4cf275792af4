#include "battle/hud/battle_interface.h"

#include "battle/overlay/info_object_presenter.h"
#include "battle/tile_popups/click_tile_popup_manager.h"
#include "widgets/kit.h"

namespace redoubt {

void AddBattleInterface(Node& scene, const View& hud) {
    // Behind the HUD, which stays in reach while a tile popup is open.
    constexpr int tilePopupLayer = UiLayer::Screen - 10;
    scene.AddChild("overlay").Add<InfoObjectPresenter>();
    AddLayer(scene, tilePopupLayer, View().With<ClickTilePopupManager>().Name("tilePopups"));
    BuildScreen(scene, hud);
}

}  // namespace redoubt
