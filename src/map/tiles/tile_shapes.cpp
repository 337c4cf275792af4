/*
 * Works out which piece of a picture a cell shows and how it is turned. For roads, GetPathPiece
 * asks each side whether it joins, and PathPieceJoining makes a shape and an angle of the four
 * answers. Landing zones go through a table by the position of their gate, townhalls by a plain
 * index. Angles are in degrees, and positive ones turn anticlockwise.
 */
#include "map/tiles/tile_shapes.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "map/model/map_data.h"
#include "map/routes/path_codes.h"

namespace redoubt {
namespace {

bool IsPathOrTownhallOrLandingTile(const MapData& map, Vec2i neighbour, Vec2i pathCell) {
    if (!map.Bounds().Contains(neighbour)) return false;
    if (IsPathTile(neighbour, map.mapData) || std::ranges::count(map.GetTownhallDoors(), neighbour) > 0) return true;
    const LandingZoneData* zone = map.GetLaningZoneContains(neighbour);
    // A landing zone joins by its gate alone, and just to the cell that the gate leads to; a road
    // along its side stays apart.
    return zone && zone->spawnCoord == neighbour && zone->GetSpawnNextCoord() == pathCell;
}

struct ZoneTurn {
    /// The piece of the picture that each cell of the zone shows.
    std::array<int, 4> pieces;
    float rotation;
};

// By the cell that is the gate.
constexpr ZoneTurn plainTurns[] = {{{2, 0, 3, 1}, -90}, {{3, 2, 1, 0}, 180}, {{0, 1, 2, 3}, 0}, {{1, 3, 0, 2}, 90}};
// The flip comes before the turn: with the gate at 3, the flip alone brings piece 2 there, so the
// angle is 0. In both tables each row holds 2 at the place of its gate, since that piece shows the
// gate.
constexpr ZoneTurn mirroredTurns[] = {{{2, 3, 0, 1}, 180}, {{0, 2, 1, 3}, 90}, {{3, 1, 2, 0}, -90}, {{1, 0, 3, 2}, 0}};

}  // namespace

PathPiece GetPathPiece(const MapData& map, Vec2i cell) {
    auto joins = [&](Vec2i step) {
        return !IsDirectionBanned(map.GetTileTypeByArrCoord(cell), step) &&
               IsPathOrTownhallOrLandingTile(map, cell + step, cell);
    };
    const bool up = joins(CellStep::up), down = joins(CellStep::down);
    const bool left = joins(CellStep::left), right = joins(CellStep::right);
    if (!(up || down || left || right)) Fail("the path is invalid");
    return PathPieceJoining(up, down, left, right);
}

PathPiece PathPieceJoining(bool up, bool down, bool left, bool right) {
    const int count = up + down + left + right;
    if (count == 4) return {PathShape::Junction4, 0};
    // Unturned, the closed side is the left; each quarter turn moves it on, to down, right and up.
    if (count == 3) return {PathShape::Junction3, !left ? 0.f : !down ? 90.f : !right ? 180.f : 270.f};
    // A lone side is drawn like a pair: just up stands upright, just left lies flat.
    if (!left && !right) return {PathShape::Straight, 0};
    if (!up && !down) return {PathShape::Straight, -90};
    if (right) return {PathShape::Turn, down ? 0.f : 90.f};
    return {PathShape::Turn, up ? 180.f : 270.f};
}

LandingPiece GetIdxLandingZoneTile(const MapData& map, Vec2i cell) {
    const LandingZoneData* zone = map.GetLaningZoneContains(cell);
    // Checked before the tables are read, so that the gate's index lies in 0 to 3.
    if (!zone || zone->size() != Vec2i{LandingZoneData::side, LandingZoneData::side} ||
        !zone->Contains(zone->spawnCoord)) {
        Fail("the landing zone at ({}, {}) is not a 2x2 block with a gate of its own", cell.x, cell.y);
    }
    const int gate = zone->IndexOf(zone->spawnCoord);
    const bool mirrored = zone->spawnCode == TileCode::GATE_UP - gate;
    const ZoneTurn& turn = (mirrored ? mirroredTurns : plainTurns)[gate];
    return {turn.pieces[zone->IndexOf(cell)], turn.rotation, mirrored};
}

int GetIdxGetTownhallTile(const MapData& map, Vec2i cell) {
    const Townhall* townhall = map.GetTownhall(cell);
    if (!townhall) Fail("the base tile at ({}, {}) is part of no townhall", cell.x, cell.y);
    return townhall->Block().IndexOf(cell);
}

}  // namespace redoubt
