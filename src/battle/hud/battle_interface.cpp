/*
 * Puts a battle scene's interface together: a child node for object info, a layer for the tile
 * popups, and the caller's HUD as the screen.
 */
#include "battle/hud/battle_interface.h"

#include "battle/hud/hud_look.h"
#include "battle/overlay/info_object_presenter.h"
#include "battle/tile_popups/click_tile_popup_manager.h"
#include "widgets/kit.h"

namespace redoubt {

void AddBattleInterface(Node& scene, const View& hud) {
    scene.AddChild("overlay").Add<InfoObjectPresenter>();
    AddLayer(scene, UiLayer::TilePopups, View().With<ClickTilePopupManager>().Name("tilePopups"));
    BuildScreen(scene, hud);
}

}  // namespace redoubt
