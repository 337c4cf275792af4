/*
 * Works out the roads from each landing zone and draws the airways. Zones are kept as a list of
 * objects, while airways are child nodes of this manager, one line each. Lookups by point go to
 * the map for zones and to the lines themselves for airways.
 */
#include "battle/field/landing_zone_manager.h"

#include <algorithm>

#include "battle/field/aircraft_path.h"
#include "battle/field/map_controller.h"
#include "config/config_manager.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "map/routes/crawl.h"
#include "map/routes/smoothing.h"

namespace redoubt {

// Actors are dealt out over the roads in turn: with three roads, actor 4 takes the one at index 1.
const Route& LandingZoneObject::GetPath(int actorIdx) const {
    if (paths.empty()) Fail("no road leads from the landing zone at ({}, {}) to a townhall", arrPos.x, arrPos.y);
    return paths[actorIdx % paths.size()];
}

void LandingZoneManager::SpawnAllLandingZone() {
    const MapController& controller = *MapController::instance;
    const MapData& map = *controller.mapData;
    // Computed once, since the roads of every zone are derived from the same ground routes.
    const auto groundRoutes =
        CalculatePath(map, ConfigManager::GetPreBakedPaths(controller.mapId, controller.gameModeType), false);
    for (const LandingZoneData& zone : map.lLangingZones) {
        std::vector<Route> paths = CalculatePathFromLandingZone(map, zone, groundRoutes);
        for (Route& route : paths) route = CurveInterpolation(route);
        landingZoneObjects.push_back(
            {std::move(paths), zone.upperLeftCoord, zone.GetCenterLandingZone(map) + Vec2{0.5F, 0.5F}});
    }

    // Lines of an earlier map go first, so that IsOnAirway tests only the present ones.
    GetNode().DestroyChildren();
    for (const GridPath& airway : map.aircraftPaths) {
        std::vector<Vec2> points;
        for (Vec2i cell : airway) points.push_back(map.ArrToWorldPos(cell));
        Instantiate(BuildAircraftPath, GetNode(), "airway").Require<AircraftPath>().SetData(std::move(points));
    }
}

// Compares addresses, so it takes the listed object itself; an equal copy removes nothing. The
// reference must not be used afterwards.
void LandingZoneManager::DespawnLandingZoneObject(const LandingZoneObject& zone) {
    landingZoneObjects.remove_if([&zone](const LandingZoneObject& listed) { return &listed == &zone; });
}

// The map finds the zone under the point, and its upper left cell then finds the object. A zone
// whose object has been despawned gives null.
const LandingZoneObject* LandingZoneManager::GetLandingZone(Vec2 point) const {
    const MapData& map = *MapController::instance->mapData;
    const LandingZoneData* zone = map.GetLaningZoneContains(map.WorldToArrCoord(point));
    if (!zone) return nullptr;
    const auto found = std::ranges::find(landingZoneObjects, zone->upperLeftCoord, &LandingZoneObject::arrPos);
    return found == landingZoneObjects.end() ? nullptr : &*found;
}

// Takes every child for an airway, so nothing else should be hung under this node.
bool LandingZoneManager::IsOnAirway(Vec2 point) const {
    return std::ranges::any_of(GetNode().Children(),
                               [point](const Node* line) { return line->Require<AircraftPath>().Contains(point); });
}

}  // namespace redoubt
