#pragma once

#include "engine/core/math.h"

namespace redoubt {

class MapData;

/// Unturned, `Straight` is open up and down, `Turn` right and down, and `Junction3` everywhere but left.
enum class PathShape { Straight, Turn, Junction3, Junction4 };

struct PathPiece {
    PathShape shape;
    float rotation;

    bool operator==(const PathPiece&) const = default;
};

/// The piece of road that is open on these sides. With fewer than two it is a straight one.
PathPiece PathPieceJoining(bool up, bool down, bool left, bool right);
/// The piece of road that joins a path cell to its neighbours. Throws if it has none.
PathPiece GetPathPiece(const MapData& map, Vec2i cell);

/// A quarter of the picture of a landing zone, which is drawn with its gate at the bottom left, leading down.
struct LandingPiece {
    /// Row by row from the top left.
    int index;
    float rotation;
    bool mirrored;

    bool operator==(const LandingPiece&) const = default;
};

/// What a cell of a landing zone shows so that the picture's gate falls on the zone's.
/// Throws for a zone that is not 2x2 or whose gate lies outside it.
LandingPiece GetIdxLandingZoneTile(const MapData& map, Vec2i cell);

/// A cell's position in its townhall, row by row from the top left. Throws for a cell that is in none.
int GetIdxGetTownhallTile(const MapData& map, Vec2i cell);

}  // namespace redoubt
