#include "map/model/cell_block.h"

#include <algorithm>
#include <cstdlib>

namespace redoubt {

bool CellBlock::Contains(Vec2i cell) const {
    return upperLeftCoord.x <= cell.x && cell.x <= lowerRightCoord.x && upperLeftCoord.y <= cell.y &&
           cell.y <= lowerRightCoord.y;
}

bool CellBlock::Append(Vec2i cell) {
    const Vec2i nearest{std::clamp(cell.x, upperLeftCoord.x, lowerRightCoord.x),
                        std::clamp(cell.y, upperLeftCoord.y, lowerRightCoord.y)};
    if (std::abs(cell.x - nearest.x) + std::abs(cell.y - nearest.y) > 1) return false;

    upperLeftCoord = {std::min(upperLeftCoord.x, cell.x), std::min(upperLeftCoord.y, cell.y)};
    lowerRightCoord = {std::max(lowerRightCoord.x, cell.x), std::max(lowerRightCoord.y, cell.y)};
    return true;
}

std::vector<Vec2i> CellBlock::Cells() const {
    std::vector<Vec2i> cells;
    for (int y = upperLeftCoord.y; y <= lowerRightCoord.y; ++y) {
        for (int x = upperLeftCoord.x; x <= lowerRightCoord.x; ++x) cells.push_back({x, y});
    }
    return cells;
}

int CellBlock::IndexOf(Vec2i cell) const {
    const Vec2i offset = cell - upperLeftCoord;
    return offset.y * size().x + offset.x;
}

std::vector<Vec2i> CellBlock::Ring() const {
    if (size().x < 2 || size().y < 2) return Cells();

    const auto [left, top] = upperLeftCoord;
    const auto [right, bottom] = lowerRightCoord;
    std::vector<Vec2i> ring;
    for (int x = left; x < right; ++x) ring.push_back({x, top});
    for (int y = top; y < bottom; ++y) ring.push_back({right, y});
    for (int x = right; x > left; --x) ring.push_back({x, bottom});
    for (int y = bottom; y > top; --y) ring.push_back({left, y});
    return ring;
}

}  // namespace redoubt
