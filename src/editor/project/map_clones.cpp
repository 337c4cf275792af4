/*
 * Makes turned and mirrored copies of a map's grid and of its airways. Tiles are moved by Matrix
 * and airway points by the cell formula, so the two must agree for each transform, or the airways
 * would no longer lie over the same tiles. One-way codes also change their value, since their
 * direction turns with the grid.
 */
#include "editor/project/map_clones.h"

#include <algorithm>
#include <array>

#include "editor/project/matrix.h"
#include "map/model/cell_block.h"
#include "map/model/tile_code.h"

namespace redoubt {
namespace {

/// The codes from each of these on name the four directions in this order.
constexpr std::array firstOneWayCodes{201, 205};
constexpr std::array codeDirections{CellStep::up, CellStep::down, CellStep::left, CellStep::right};

Matrix<int> Transformed(const Matrix<int>& matrix, CloneTransform transform) {
    switch (transform) {
        case CloneTransform::RotateRight: return matrix.RotateRight();
        case CloneTransform::RotateLeft: return matrix.RotateLeft();
        case CloneTransform::Rotate180: return matrix.Rotate180();
        case CloneTransform::FlipVertical: return matrix.FlipVertically();
        case CloneTransform::FlipHorizontal: return matrix.FlipHorizontally();
        case CloneTransform::KeepOriginal: break;
    }
    return matrix;
}

/// Where a cell goes, in a grid whose bottom-right cell is `last`. With a `last` of zero it turns a step.
Vec2i Transformed(Vec2i cell, Vec2i last, CloneTransform transform) {
    switch (transform) {
        case CloneTransform::RotateRight: return {last.y - cell.y, cell.x};
        case CloneTransform::RotateLeft: return {cell.y, last.x - cell.x};
        case CloneTransform::Rotate180: return last - cell;
        case CloneTransform::FlipVertical: return {cell.x, last.y - cell.y};
        case CloneTransform::FlipHorizontal: return {last.x - cell.x, cell.y};
        case CloneTransform::KeepOriginal: break;
    }
    return cell;
}

// Finds the direction by the code's offset from its group, turns it, and gives the code of the
// result in the same group. Under FlipVertical 201, up, becomes 202, down, and 205 becomes 206. A
// code outside both groups comes back unchanged.
int TransformedCode(int code, CloneTransform transform) {
    for (int first : firstOneWayCodes) {
        if (code < first || code >= first + std::ssize(codeDirections)) continue;
        const Vec2i turned = Transformed(codeDirections[code - first], {}, transform);
        return first + static_cast<int>(std::ranges::find(codeDirections, turned) - codeDirections.begin());
    }
    return code;
}

}  // namespace

TileGrid TransformGrid(const TileGrid& source, CloneTransform transform) {
    Matrix<int>::Array codes(source.Rows());
    // Appending relies on the cells of a row coming from left to right.
    for (auto [x, y] : BoundsOf(source).Cells()) codes[y].push_back(TransformedCode(source.At(y, x), transform));

    const Matrix<int>::Array rows = Transformed(Matrix(std::move(codes)), transform).data;
    // The size is taken from the result, because a quarter turn swaps rows and columns.
    TileGrid grid(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows.front().size()), 0);
    for (auto [x, y] : BoundsOf(grid).Cells()) grid.At(y, x) = rows[y][x];
    return grid;
}

GridPaths TransformAirways(const TileGrid& source, GridPaths airways, CloneTransform transform) {
    for (GridPath& airway : airways) {
        // The corner is that of the source grid, which the points still refer to.
        for (Vec2i& point : airway) point = Transformed(point, BoundsOf(source).lowerRightCoord, transform);
    }
    return airways;
}

}  // namespace redoubt
