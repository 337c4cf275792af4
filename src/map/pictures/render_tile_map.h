#pragma once

#include <optional>

#include "engine/core/global.h"
#include "engine/core/observable.h"
#include "framework/common/scene_singleton.h"
#include "map/model/map_data.h"

namespace redoubt {

class MapView;

/// Lays out, for `CameraRender` to film, the map that the menu last asked for. Both calls are done when they return.
class RenderTileMap : public SceneSingleton<RenderTileMap> {
public:
    /// The node layer of what it lays out. The scene's other cameras leave it out of their masks.
    static constexpr int layer = 31;
    /// Whether the airways show.
    inline static Global<Observable<bool>> IsShowFullMap;

    /// Draws nothing while no configuration is loaded; throws for an unknown or faulty map.
    void CreateMapRenderUI(int id, GameModeType mode);
    /// Also keeps the picture, in `CameraRender::GetTextureRandomMode`.
    void CreateMapRandomRenderUI(int id);

    Ref<MapView> tilemap;
    Ref<Node> parentLine;
    /// The map drawn last.
    std::optional<MapData> mapData;
    int mapId = 0;
    GameModeType mapMode{};

private:
    void Start() override;
    void CreateAircraftPath();
};

/// The template of a `RenderTileMap` with its `CameraRender`, for a scene that shows pictures of maps.
void BuildMapPictures(Node& node);

}  // namespace redoubt
