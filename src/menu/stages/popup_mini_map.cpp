/*
 * Lays out a dialog around an enlarged map picture and drives the shared `IsShowFullMap` switch
 * over the dialog's life. The switch is set after the run animation, and both closing and
 * destruction turn it off.
 */
#include "menu/stages/popup_mini_map.h"

#include "map/pictures/render_tile_map.h"
#include "menu/stages/map_picture.h"
#include "widgets/kit.h"

namespace redoubt {

View PopupMiniMap::Build() {
    const View legend = Row(Gap::Small, Icon("airway", 52), Label("menu_mini_map_airways", TextStyle::Note)).Centered();
    // Checked once, while the dialog is built: airways added later don't bring the legend back.
    const bool hasAirways = RenderTileMap::instance->parentLine->ChildCount() > 0;
    return Dialog("menu_mini_map_title",
                  Column(Gap::Small, Make<MapPicture>(760.f).Grow(), legend.Name("legend").Hidden(!hasAirways)),
                  {.width = 1520, .height = 980, .closeOnOutside = true});
}

void PopupMiniMap::AfterRunAnim() {
    // An animation that ends while the dialog is closing writes false, so it can't turn the switch
    // on again.
    RenderTileMap::IsShowFullMap->Set(!IsClosing());
}

void PopupMiniMap::OnClosePopup(bool isRunAnim) {
    RenderTileMap::IsShowFullMap->Set(false);
    BasePopup::OnClosePopup(isRunAnim);
}

void PopupMiniMap::OnDestroy() {
    // The switch outlives a scene that ends with this dialog open.
    RenderTileMap::IsShowFullMap->Set(false);
}

View ShowMiniMapButton() {
    return IconButton("zoom_in", Tone::blue, Theme::touchSize).Name("btnShowMiniMap");
}

View MiniMapButton() {
    return ShowMiniMapButton().Then([](Node& node) {
        node.Subscribe(node.Require<Button>().onClick, [] { PopupManager::OpenPopup<PopupMiniMap>(); });
    });
}

}  // namespace redoubt
