/*
 * Loads a map and lays out its tiles and airways, then points the camera at it. The loaded map is
 * stored first, because the airways, the tiles and the camera's framing all read it. For the
 * random mode, the picture is also saved once the layout is done.
 */
#include "map/pictures/render_tile_map.h"

#include "config/config_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "map/pictures/aircraft_path_render.h"
#include "map/pictures/camera_render.h"
#include "map/routes/map_routes.h"
#include "map/tiles/map_view.h"

namespace redoubt {

void RenderTileMap::Start() {
    // Showing the airways switches their common parent, so lines made later under it follow the
    // same setting.
    Subscribe(*IsShowFullMap, [this](bool show) { parentLine->SetActive(show); });
}

void RenderTileMap::CreateMapRenderUI(int id, GameModeType mode) {
    // Both are recorded even when nothing can be drawn.
    mapId = id;
    mapMode = mode;
    if (!ConfigManager::instance) return;

    mapData = MapData::Load(mapId, mode);
    CreateAircraftPath();
    tilemap->CreateTileMap(*mapData, ConfigManager::GetMapTheme(mapId, mode));
    if (!CameraRender::instance) return;
    CameraRender::instance->SetSizeCamRender();
    CameraRender::instance->SetPosCamRender();
}

void RenderTileMap::CreateMapRandomRenderUI(int id) {
    CreateMapRenderUI(id, GameModeType::random);
    // Without a configuration no map may have been loaded, and then there is nothing to film.
    if (mapData) CameraRender::instance->SaveTextureRandomMode(id);
}

void RenderTileMap::CreateAircraftPath() {
    // Lines of the map drawn before would otherwise stay among the new ones.
    parentLine->DestroyChildren();
    for (const Route& airway : CalculateAircraftPath(*mapData)) {
        Instantiate(BuildAircraftPathRender, *parentLine, "airway").Require<AircraftPathRender>().SetData(airway);
    }
}

void BuildMapPictures(Node& node) {
    node.layer = RenderTileMap::layer;
    auto& render = node.Add<RenderTileMap>();
    render.tilemap = node.AddChild("tilemap").Add<MapView>();
    render.parentLine = node.AddChild("parentLine");
    render.parentLine->SetActive(false);

    auto& camera = node.AddChild("camRender").Add<Camera>();
    // The camera sees this one layer and nothing else. The literal is unsigned because a shift by
    // 31 reaches the sign bit of a 32-bit int.
    camera.layerMask = 1u << RenderTileMap::layer;
    camera.background = Color::Clear();
    node.Add<CameraRender>().camRender = camera;
}

}  // namespace redoubt
