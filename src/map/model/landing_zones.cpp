/*
 * Gathers the landing cells of a grid into blocks, finds the gate of each block and tells where
 * troops step out. A scan hands a cell first to the zones already found, and a cell that none of
 * them takes starts a new zone. The gate's code is kept with its position, because the code alone
 * decides the side on which troops leave.
 */
#include "map/model/landing_zones.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "map/model/map_data.h"

namespace redoubt {
namespace {

// Tries the origin, then the four side neighbours, then the diagonals, and the first gate code met
// wins. With the origin at (4,2) and the gate at (5,3), it is found by the offset {1,1}, on the
// sixth try.
std::optional<Vec2i> FindSpawnCoord(const TileGrid& grid, Vec2i origin) {
    constexpr Vec2i offsets[] = {{0, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (Vec2i offset : offsets) {
        if (TileCode::IsGate(GetTileTypeByArrCoord(grid, origin + offset))) return origin + offset;
    }
    return std::nullopt;
}

LandingZoneData ZoneAt(const TileGrid& grid, Vec2i origin) {
    const auto block = CellBlock::At(origin, {LandingZoneData::side, LandingZoneData::side});
    const std::optional<Vec2i> gate = FindSpawnCoord(grid, origin);
    if (!gate) return {block, origin, TileCode::NONE};
    return {block, *gate, GetTileTypeByArrCoord(grid, *gate)};
}

}  // namespace

Vec2i LandingZoneData::GetSpawnNextCoord() const {
    // Rows count from the top, so a gate at (5,3) with code 701 leads to (5,4). A code that is no
    // gate, such as `NONE`, matches no case and falls through to the error below.
    switch (spawnCode) {
        case TileCode::GATE_DOWN: return spawnCoord + CellStep::down;
        case TileCode::GATE_LEFT: return spawnCoord + CellStep::left;
        case TileCode::GATE_RIGHT: return spawnCoord + CellStep::right;
        case TileCode::GATE_UP: return spawnCoord + CellStep::up;
    }
    const std::string where = *battleStage ? fmt::format("At stage {}", **battleStage) : "";
    Log::Error("{} Error determine gate next coord of landing zone - spawnCode {}", where, spawnCode);
    return spawnCoord;
}

Vec2 LandingZoneData::GetCenterLandingZone(const MapData& map) const {
    return map.CenterOf(*this);
}

std::vector<LandingZoneData> ConstructLandingZone(const TileGrid& grid) {
    std::vector<LandingZoneData> zones;
    for (Vec2i cell : BoundsOf(grid).Cells()) {
        if (TileCode::Family(GetTileTypeByArrCoord(grid, cell)) != TileCode::LANDING) continue;
        // `Append` works on the stored zone through a reference, and `any_of` stops at the first
        // that accepts, so a cell is taken by one zone at most.
        if (std::ranges::any_of(zones, [cell](CellBlock& block) { return block.Append(cell); })) continue;
        zones.push_back(ZoneAt(grid, cell));
    }
    return zones;
}

}  // namespace redoubt
