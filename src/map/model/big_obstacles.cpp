#include "map/model/big_obstacles.h"

#include <algorithm>

#include "engine/core/log.h"
#include "map/model/tile_code.h"

namespace redoubt {

bool MapBigObstacleData::IsSigleObstacle() const {
    return size().x == size().y && std::ranges::count(singleObstacleSize, size().x) > 0;
}

std::vector<MapBigObstacleData> MapBigObstacleData::Split() const {
    if (IsSigleObstacle()) return {*this};
    const Vec2i whole = size();
    const auto side =
        std::ranges::find_if(singleObstacleSize, [whole](int s) { return whole.x % s == 0 && whole.y % s == 0; });
    if (side == singleObstacleSize.end()) {
        Fail("the {}x{} big obstacle at ({}, {}) cannot be split into squares of side 2 or 3", whole.x, whole.y,
             upperLeftCoord.x, upperLeftCoord.y);
    }

    std::vector<MapBigObstacleData> squares;
    for (Vec2i slot : At({}, {whole.x / *side, whole.y / *side}).Cells()) {
        squares.push_back({At(upperLeftCoord + slot * *side, {*side, *side})});
    }
    return squares;
}

std::vector<MapBigObstacleData> ConstructBigObstacle(const TileGrid& grid) {
    std::vector<MapBigObstacleData> rectangles;
    for (Vec2i cell : BoundsOf(grid).Cells()) {
        if (TileCode::Family(GetTileTypeByArrCoord(grid, cell)) != TileCode::BIG_OBSTACLE) continue;
        if (std::ranges::any_of(rectangles, [cell](CellBlock& block) { return block.Append(cell); })) continue;
        rectangles.push_back({{cell, cell}});
    }

    std::vector<MapBigObstacleData> squares;
    for (const MapBigObstacleData& rectangle : rectangles)
        std::ranges::copy(rectangle.Split(), std::back_inserter(squares));
    return squares;
}

}  // namespace redoubt
