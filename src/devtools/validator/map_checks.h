#pragma once

#include "config/enums/modes.h"
#include "engine/core/math.h"

namespace redoubt {

class TileGrid;
struct ValidationReport;

/// The lines that a stage's groups may name.
struct ObjPath {
    int GetCountWithEnv(bool isAir) const { return isAir ? countAirPath : countLandPath; }
    /// True when the map has no such line.
    bool ValidatePath(int line, bool isAir) const { return GetCountWithEnv(isAir) < line; }

    int countLandPath = 0;
    int countAirPath = 0;
};

/// Checks a map's routes and tiles, and counts its lines. A map that is missing or cannot be built is reported and has
/// no lines; one with a route that starts inside the map has no ground lines.
ObjPath GetTotalPath(GameModeType mode, int mapId, ValidationReport& report);

/// Every inner point of an airway must be a turn. A missing map is left to `GetTotalPath`.
void ValidateAirPath(GameModeType mode, int mapId, ValidationReport& report);

/// Scenery can be drawn only where three blocking neighbours in a row turn a corner, or four follow each other, and
/// before a second neighbour of another scenery is met.
bool IsDecoratorError(const TileGrid& grid, Vec2i cell);

}  // namespace redoubt
