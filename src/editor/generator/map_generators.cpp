/*
 * Makes the random choices for two kinds of layout: one over the whole grid, and one over half of
 * it with each path mirrored into the other half. For the mirrored kind, RandomTownhall draws the
 * orientation, and the boundary, door, end points and mirroring all follow it. Fixed test data,
 * when set, takes the place of the drawn centre and end points.
 */
#include "editor/generator/map_generators.h"

#include "editor/generator/path_visuals.h"
#include "map/model/tile_code.h"

namespace redoubt {
namespace {

/// The bottom-right cell if the townhall stands in the top-left quarter, and so on.
Vec2i FarCorner(const TileGrid& grid, Vec2i center) {
    // With 20 columns, a centre at x = 4 gives column 19, and one at x = 10 gives column 0.
    return {center.x < grid.Columns() / 2 ? grid.Columns() - 1 : 0, center.y < grid.Rows() / 2 ? grid.Rows() - 1 : 0};
}

/// A cell within the boundary, on one of the two edges of the map that meet in `corner`.
PathEnd RandomEnd(const CellBlock& boundary, Vec2i corner, Random& random) {
    const int row = random.Range(0, boundary.size().y);
    const int column = random.Range(0, boundary.size().x);
    // The flag goes with the edge: an end on a side edge is reached along a row, one on the top or
    // bottom edge along a column.
    return random.Range(0, 2) == 0 ? PathEnd{{corner.x, row}, true} : PathEnd{{column, corner.y}, false};
}

}  // namespace

Vec2i MapGenerator::RandomTownhall() {
    if (randomTargetLengthTestData) return randomTargetLengthTestData->townhallCenter;
    // Keeps the centre off the outermost cells: 10 columns allow x from 1 to 8.
    return {random.Range(1, data.Columns() - 1), random.Range(1, data.Rows() - 1)};
}

std::optional<Vec2i> MapGenerator::RandomTownhallDirection(Vec2i center) {
    return PickDoor(center, {CellStep::left, CellStep::right, CellStep::up, CellStep::down});
}

PathEnd MapGenerator::RandomPathEndPoint(Vec2i center) {
    if (const auto& fixed = randomTargetLengthTestData) return {fixed->endpoint, fixed->isHorizontal};
    return RandomEnd(Boundary(), FarCorner(data, center), random);
}

// The half includes the mirror line, where the townhall's centre and the first cell of each path
// lie: with 9 rows it spans rows 0 to 4.
CellBlock SymmetricMapGenerator::Boundary() const {
    return {{}, IsHorizontal() ? Vec2i{data.Columns() - 1, Middle().y} : Vec2i{Middle().x, data.Rows() - 1}};
}

Vec2i SymmetricMapGenerator::RandomTownhall() {
    if (randomTargetLengthTestData) return randomTargetLengthTestData->townhallCenter;
    townhallOrientation = random.Range(0, 2) == 0 ? OrientationType::Horizontal : OrientationType::Vertical;
    if (IsHorizontal()) return {random.Range(1, data.Columns() - 1), Middle().y};
    return {Middle().x, random.Range(1, data.Rows() - 1)};
}

// The door faces along the mirror line, so the cell outside it is its own mirror image and both
// halves of a pair start there.
std::optional<Vec2i> SymmetricMapGenerator::RandomTownhallDirection(Vec2i center) {
    if (IsHorizontal()) return PickDoor(center, {CellStep::left, CellStep::right});
    return PickDoor(center, {CellStep::up, CellStep::down});
}

PathEnd SymmetricMapGenerator::RandomPathEndPoint(Vec2i center) {
    if (const auto& fixed = randomTargetLengthTestData) return {fixed->endpoint, fixed->isHorizontal};
    const Vec2i far = FarCorner(data, center);
    // The boundary is the top or left half, so the edge parallel to the mirror line must be row or
    // column 0, even if the far corner lies in the other half.
    return RandomEnd(Boundary(), IsHorizontal() ? Vec2i{far.x, 0} : Vec2i{0, far.y}, random);
}

Vec2i SymmetricMapGenerator::CreateSymmetricPoint(Vec2i cell) const {
    return IsHorizontal() ? Vec2i{cell.x, 2 * Middle().y - cell.y} : Vec2i{2 * Middle().x - cell.x, cell.y};
}

std::optional<GridPath> SymmetricMapGenerator::OnDoneRandomAPath(const GridPath& path, int pathIndex) {
    BaseMapGenerator::OnDoneRandomAPath(path, pathIndex);

    GridPath mirror;
    for (Vec2i cell : path) mirror.push_back(CreateSymmetricPoint(cell));
    // Where the map's side is even, the mirror image of an edge lies one cell short of the opposite edge.
    const Vec2i beyond = mirror.back() * 2 - mirror.at(mirror.size() - 2);
    // With 10 rows the middle is 4, so a path ending on rows 1, 0 mirrors to 7, 8 and gains row 9.
    // With 9 rows the mirror already ends at the edge, and row 9 is off the map.
    if (BoundsOf(data).Contains(beyond)) mirror.push_back(beyond);

    LayPath(mirror);
    // The offset keeps the numbers apart: with two entries, the paths are 0 and 1 and their
    // mirrors 2 and 3.
    ShowRandomPathVisual(mirror, pathIndex + cfg.entryCount, data, theme, random);
    return mirror;
}

}  // namespace redoubt
