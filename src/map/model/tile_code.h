#pragma once

#include <string_view>

#include "config/tile_grid.h"
#include "engine/core/math.h"

namespace redoubt {

/// The integer in each cell of a map. Its hundreds are its family; the rest picks a variant.
namespace TileCode {

/// What a read outside the grid gives.
inline constexpr int NONE = -1;

inline constexpr int GROUND = 100;
/// 201 to 220 also restrict the directions in which a route may leave the cell.
inline constexpr int PATH = 200;
/// A cell of a townhall's 3x3 block.
inline constexpr int BASE = 300;
inline constexpr int SMALL_OBSTACLE = 400;
inline constexpr int BIG_OBSTACLE = 500;
inline constexpr int DECORATOR = 600;
/// A cell of a landing zone's 2x2 block.
inline constexpr int LANDING = 700;

/// Ground where an obstacle was destroyed.
inline constexpr int GROUND_HOLE = 101;
inline constexpr int BASE_DOOR = 301;
/// A landing zone's gate, by the side on which troops leave.
inline constexpr int GATE_DOWN = 701, GATE_LEFT = 702, GATE_RIGHT = 703, GATE_UP = 704;

constexpr int Family(int code) {
    return code / 100 * 100;
}
constexpr bool IsGate(int code) {
    return GATE_DOWN <= code && code <= GATE_UP;
}
/// "GROUND", "PATH" ... or "NONE".
std::string_view FamilyName(int code);

}  // namespace TileCode

/// Steps between array cells, whose y counts rows from the top.
namespace CellStep {
inline constexpr Vec2i up{0, -1}, right{1, 0}, down{0, 1}, left{-1, 0};
}

/// The code of an array cell, or `TileCode::NONE` outside the grid.
inline int GetTileTypeByArrCoord(const TileGrid& grid, Vec2i cell) {
    return grid.Contains(cell.y, cell.x) ? grid.At(cell.y, cell.x) : TileCode::NONE;
}

inline bool IsPathTile(Vec2i cell, const TileGrid& grid) {
    return TileCode::Family(GetTileTypeByArrCoord(grid, cell)) == TileCode::PATH;
}

inline bool IsDecoratorTile(const TileGrid& grid, Vec2i cell) {
    return TileCode::Family(GetTileTypeByArrCoord(grid, cell)) == TileCode::DECORATOR;
}

}  // namespace redoubt
