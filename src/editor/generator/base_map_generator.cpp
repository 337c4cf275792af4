/*
 * Finds a layout by trial on `data`, a working copy of the map: an attempt wipes the copy, picks a
 * townhall and door, lays the paths, then places the banned and direction tiles, and a step that
 * fails discards the attempt. The caller's grid is written only at the end, so an exception leaves
 * it untouched. Subclasses make the random choices in virtual methods that read `data`, so Begin
 * has to run before them. One effort budget spans the attempts and is what ends a hopeless
 * request.
 */
#include "editor/generator/base_map_generator.h"

#include <algorithm>

#include "editor/generator/free_walk.h"
#include "editor/generator/path_visuals.h"
#include "editor/generator/steering.h"
#include "editor/project/side_files.h"
#include "editor/project/tile_map_data_manager.h"
#include "map/model/tile_code.h"
#include "map/model/townhall.h"

namespace redoubt {
namespace {

/// What an attempt, and a path within it, cost besides the cells that they look at.
constexpr std::size_t overhead = 2000;

CellBlock TownhallAround(Vec2i center) {
    return CellBlock::At(center - Vec2i{1, 1}, {Townhall::side, Townhall::side});
}

// Guards a stored layout that may come from a map of another size, since its cells are used as
// grid indices. The squared length of 1 admits only the four straight steps: {0, 0} gives 0 and
// {1, 1} gives 2.
bool Fits(const LastRandomModel& model, const TileGrid& grid) {
    const auto isOnMap = [bounds = BoundsOf(grid)](Vec2i cell) { return bounds.Contains(cell); };
    const auto liesOnMap = [&](const GridPath& cells) { return std::ranges::all_of(cells, isOnMap); };
    return isOnMap(model.townhallCenter) && liesOnMap(TownhallAround(model.townhallCenter).Cells()) &&
           SqrLength(Vec2(model.townhallDirection)) == 1 && std::ranges::all_of(model.paths, liesOnMap);
}

}  // namespace

GridPaths BaseMapGenerator::GenerateMap(TileGrid& grid, MapTileTheme mapTheme, const GenerateMapConfig& config) try {
    Begin(grid, mapTheme, config);
    CheckRequest();
    // No count of tries limits the loop: it ends with a layout or with the exception from Effort.
    // An attempt spends at least 2000 plus the number of cells, so on a 20 by 20 map 2400 go
    // before a path is begun.
    std::optional<LastRandomModel> model;
    while (!model) model = Attempt();

    grid = data;
    return model->paths;
} catch (...) {
    // The last attempt may have left its path visuals showing, although its layout is not kept.
    HideRandomPathVisual();
    throw;
}

void BaseMapGenerator::GenerateMap_debug(TileGrid& grid, MapTileTheme mapTheme, const GenerateMapConfig& config) {
    if (!TileMapDataManager::DataExist(LastRandomModel::FilePath())) Fail("nothing has been generated yet");
    const LastRandomModel model = LastRandomModel::Load();
    if (!Fits(model, grid)) Fail("the last generated layout does not fit this map");

    Begin(grid, mapTheme, config);
    StartOver();
    LayTownhall(model.townhallCenter, model.townhallDirection);
    for (const GridPath& path : model.paths) LayPath(path);
    Steer(model.paths);
    for (int index = 0; const GridPath& path : model.paths) ShowRandomPathVisual(path, index++, data, theme, random);
    grid = data;
}

void BaseMapGenerator::Begin(const TileGrid& grid, MapTileTheme mapTheme, const GenerateMapConfig& config) {
    data = grid;
    theme = mapTheme;
    cfg = config;
}

void BaseMapGenerator::CheckRequest() const {
    if (cfg.entryCount < 1) Fail("a map needs at least one entry");
    // RandomPath indexes the lengths by entry, so a shorter list would be read past its end.
    // Surplus lengths are ignored.
    if (cfg.pathTilesCount && std::ssize(*cfg.pathTilesCount) < cfg.entryCount) Fail("every entry needs a length");
    if (std::min(data.Rows(), data.Columns()) < Townhall::side) Fail("the map is too small for a townhall");
}

void BaseMapGenerator::StartOver() {
    HideRandomPathVisual();
    TileMapDataManager::ResetMapData(data);
}

std::optional<LastRandomModel> BaseMapGenerator::Attempt() {
    effort.Spend(overhead + data.Rows() * data.Columns());
    StartOver();
    // The centre must be drawn before the direction, boundary and end points: the symmetric
    // generator settles its mirror line in this call, and the others depend on it.
    const Vec2i center = RandomTownhall();
    const std::optional<Vec2i> dir = RandomTownhallDirection(center);
    if (!dir) return std::nullopt;
    LayTownhall(center, *dir);

    LastRandomModel model{center, *dir, {}};
    for (int index = 0; index < cfg.entryCount; ++index) {
        effort.Spend(overhead);
        const std::optional<GridPath> path = RandomPath(center, *dir, index);
        if (!path) return std::nullopt;
        LayPath(*path);
        model.paths.push_back(*path);
        if (auto extra = OnDoneRandomAPath(*path, index)) model.paths.push_back(std::move(*extra));
    }
    // Also a layout that the check then refuses can be laid out again and looked at.
    LastRandomModel::Save(model);
    return Steer(model.paths) ? std::optional(model) : std::nullopt;
}

std::optional<GridPath> BaseMapGenerator::RandomPath(Vec2i center, Vec2i dir, int pathIndex) {
    const PathGround ground{data, Boundary()};
    if (!cfg.pathTilesCount) return RandomPathWithAnyLength(ground, center, dir, cfg.straightRate, random, effort);
    return RandomPathWithTargetLength(ground, center, dir, RandomPathEndPoint(center),
                                      (*cfg.pathTilesCount)[pathIndex]);
}

// Without fixed lengths, a false from PlaceDirectionTiles makes Attempt drop the whole layout, and
// GenerateMap then starts another.
bool BaseMapGenerator::Steer(const GridPaths& paths) {
    PlaceBannedTiles(data, paths);
    // Paths of fixed length are stored with the map, so the battle never crawls them.
    return cfg.pathTilesCount || PlaceDirectionTiles(data, effort);
}

std::optional<GridPath> BaseMapGenerator::OnDoneRandomAPath(const GridPath& path, int pathIndex) {
    ShowRandomPathVisual(path, pathIndex, data, theme, random);
    return std::nullopt;
}

std::optional<Vec2i> BaseMapGenerator::PickDoor(Vec2i center, std::vector<Vec2i> steps) {
    if (randomTargetLengthTestData) return randomTargetLengthTestData->townhallDir;
    // From the centre, one step is the door, two the path's first cell, and three the cell after
    // it, which must exist. With 10 columns and a centre at x = 7, a door to the right needs x =
    // 10 and is dropped; at x = 6 it needs 9 and stays.
    std::erase_if(steps, [&](Vec2i step) { return !BoundsOf(data).Contains(center + step * 3); });
    return steps.empty() ? std::nullopt : std::optional(random.Pick(steps));
}

void BaseMapGenerator::LayTownhall(Vec2i center, Vec2i dir) {
    for (Vec2i cell : TownhallAround(center).Cells()) {
        data.At(cell.y, cell.x) = cell == center + dir ? TileCode::BASE_DOOR : TileCode::BASE;
    }
}

void BaseMapGenerator::LayPath(const GridPath& path) {
    for (auto [x, y] : path) data.At(y, x) = TileCode::PATH;
}

}  // namespace redoubt
