/*
 * Replaces the drawn map by building the new one beside it, and destroys the old one only once
 * that has succeeded.
 */
#include "editor/preview/preview_stage.h"

#include "editor/drawing/map_framer.h"
#include "engine/scene/node.h"
#include "map/model/map_data.h"
#include "map/tiles/map_view.h"

namespace redoubt {

void PreviewStage::Show(const MapData& map, MapTileTheme theme) {
    Node& next = GetNode().AddChild("tilemap");
    try {
        next.Add<MapView>().Show(map, theme);
    } catch (...) {
        next.Destroy();
        throw;
    }
    // This must come before `picture` takes the new node, or Clear would destroy that one.
    Clear();
    picture = next;
    MapFramer::instance->SetSubject(map.viewport());
}

void PreviewStage::Clear() {
    if (picture) std::exchange(picture, nullptr)->Destroy();
}

}  // namespace redoubt
