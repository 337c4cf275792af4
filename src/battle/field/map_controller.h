#pragma once

#include <optional>
#include <vector>

#include "framework/common/scene_singleton.h"
#include "map/model/map_data.h"
#include "map/routes/map_routes.h"

namespace redoubt {

class MapView;

/// The battle's map: its model, its picture, its routes, and where the roads and the free ground are.
/// Each stage start replaces them all.
class MapController : public SceneSingleton<MapController> {
public:
    explicit MapController(MapView& view) : view(view) {}

    /// Also fits the camera to the map. Logs and throws for a faulty layout.
    void CreateMap(int id, GameModeType mode);

    /// The units of a line take its routes in turn. Lines and airways count from 1; an unknown one throws.
    const Route& GetPath(int pathId, int actorIdx) const { return routes.GetPath(pathId, actorIdx); }
    const Route& GetAircraftPath(int pathId) const { return routes.GetAircraftPath(pathId); }
    const std::vector<Route>& GetAllAircraftPath() const { return routes.lAircraftPaths; }

    /// Fills `posPaths` and `posEmptyGround` from the map.
    void SetPosPaths();
    void AddPosEmptyGround(Vec2 pos) { posEmptyGround.push_back(pos); }
    /// Removes the first that is exactly equal.
    void RemovePosEmptyGround(Vec2 pos);

    /// These leave buildable holes, in the model and in the picture.
    void DestroyAnObstacle(Vec2i cell);
    void DestroyAnBigObstacle(Vec2i cell);

    /// Empty until the first stage start.
    std::optional<MapData> mapData;
    MapRoutes routes;
    int mapId = 0;
    GameModeType gameModeType{};
    /// The middles of the road cells, and of the ground cells without a turret.
    std::vector<Vec2> posPaths;
    std::vector<Vec2> posEmptyGround;

private:
    void Awake() override;
    void OnDestroy() override;

    MapView& view;
};

}  // namespace redoubt
