#pragma once

#include <list>
#include <vector>

#include "framework/common/scene_singleton.h"
#include "map/routes/route.h"

namespace redoubt {

/// Where a carrier sets down, and the way that its troops take from there.
class LandingZoneObject {
public:
    /// Throws for a zone from which no road leads to a townhall.
    const Route& GetPath(int actorIdx) const;

    std::vector<Route> paths;
    /// Its upper-left cell.
    Vec2i arrPos;
    Vec2 posCenter;
};

/// Keeps the map's landing zones, and draws a line for each of its airways.
class LandingZoneManager : public SceneSingleton<LandingZoneManager> {
public:
    /// Also replaces the lines.
    void SpawnAllLandingZone();
    void DespawnAllLandingZone() { landingZoneObjects.clear(); }
    void DespawnLandingZoneObject(const LandingZoneObject& zone);

    /// Null for a point that is on no zone. The zone lasts until the stage starts again.
    const LandingZoneObject* GetLandingZone(Vec2 point) const;
    /// Whether a world point is on the line of an airway.
    bool IsOnAirway(Vec2 point) const;

    std::list<LandingZoneObject> landingZoneObjects;
};

}  // namespace redoubt
