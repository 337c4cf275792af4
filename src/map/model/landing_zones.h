#pragma once

#include <optional>
#include <vector>

#include "engine/core/global.h"
#include "map/model/cell_block.h"
#include "map/model/tile_code.h"

namespace redoubt {

class MapData;

/// The 2x2 cells on which a carrier lands, one of which is the gate that its troops leave by.
struct LandingZoneData : CellBlock {
    static constexpr int side = 2;
    /// The running battle's stage, for the message about a missing gate. The battle sets and clears it.
    inline static Global<std::optional<int>> battleStage;

    /// The cell just outside the gate. Without a gate it logs an error and gives `spawnCoord`.
    Vec2i GetSpawnNextCoord() const;
    /// In tile coordinates; the world centre is half a cell further on both axes.
    Vec2 GetCenterLandingZone(const MapData& map) const;

    /// The gate, or the upper-left cell if there is none.
    Vec2i spawnCoord;
    int spawnCode = TileCode::NONE;
};

/// Every landing zone of a layout, row by row.
std::vector<LandingZoneData> ConstructLandingZone(const TileGrid& grid);

}  // namespace redoubt
