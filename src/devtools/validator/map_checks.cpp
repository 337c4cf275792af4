/*
 * Looks for faults in a mode's maps and counts their land and air paths. GetTotalPath loads one
 * map, lets the checks gather their faults as texts and passes them to the report, along with the
 * message of an exception if one ended the work. ValidateAirPath goes over the layout's own
 * airways separately, and IsDecoratorError needs just a grid and a cell.
 */
#include "devtools/validator/map_checks.h"

#include "config/config_manager.h"
#include "devtools/validator/validation_report.h"
#include "engine/core/enum_names.h"
#include "map/model/map_data.h"
#include "map/model/tile_code.h"
#include "map/routes/crawl.h"
#include "map/routes/map_routes.h"

namespace redoubt {
namespace {

using Faults = std::vector<std::string>;

/// Clockwise on screen, from above right.
constexpr std::array<Vec2i, 8> neighbours{{{1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}}};

bool IsOnBorder(const MapData& map, Vec2i cell) {
    const Vec2i last = map.Bounds().lowerRightCoord;
    return cell.x == 0 || cell.x == last.x || cell.y == 0 || cell.y == last.y;
}

std::vector<Vec2i> ByColumns(const CellBlock& block) {
    std::vector<Vec2i> cells = block.Cells();
    std::ranges::stable_sort(cells, {}, [](Vec2i cell) { return cell.x; });
    return cells;
}

void ValidatePathOnTileMap(const MapData& map, const std::vector<Route>& paths, Faults& faults) {
    for (const Route& path : paths) {
        // An empty route makes at() throw, and GetTotalPath turns that into a fault.
        const Vec2i start = map.WorldToArrCoord(path.at(0).position);
        if (!IsOnBorder(map, start)) faults.push_back("path with first point " + CellText(start));
    }
}

void ValidateBigObstacles(const MapData& map, Faults& faults) {
    for (const MapBigObstacleData& obstacle : map.lBigObstacles) {
        // The upper left tile sets the code for the whole block; each cell that differs adds a
        // fault of its own.
        const int expected = map.GetTileTypeByArrCoord(obstacle.upperLeftCoord);
        for (Vec2i cell : ByColumns(obstacle)) {
            const int found = map.GetTileTypeByArrCoord(cell);
            if (found == expected) continue;
            faults.push_back(fmt::format(
                "obstacle missing tile with upperLeftCoord {} - size obstacle {} - code correct {} - code incorrect {}",
                CellText(obstacle.upperLeftCoord), CellText(obstacle.size()), expected, found));
        }
    }
}

void ValidateTownHall(const MapData& map, Faults& faults) {
    for (const Townhall& townhall : map.lTownhall) {
        for (Vec2i offset : neighbours) {
            // The centre itself is not looked at. Three wrong neighbours add the same text three
            // times.
            if (map.FamilyAt(townhall.Center() + offset) != TileCode::BASE)
                faults.push_back("Townhall missing tile with Center " + CellText(townhall.Center()));
        }
    }
}

void ValidateDecorator(const MapData& map, Faults& faults) {
    for (Vec2i cell : ByColumns(map.Bounds())) {
        // Border cells are ruled out first, as some of their eight neighbours lie outside the
        // grid.
        if (!IsOnBorder(map, cell) && IsDecoratorTile(map.mapData, cell) && IsDecoratorError(map.mapData, cell))
            faults.push_back("decorator missing tile with location " + CellText(cell));
    }
}

void ValidateAirway(const MapData& map, Faults& faults) {
    for (std::size_t i = 0; i < map.aircraftPaths.size(); ++i) {
        const std::size_t points = map.aircraftPaths[i].size();
        if (points < 2) faults.push_back(fmt::format("airway {} have {} point", i, points));
    }
}

void ValidateTileMap(const MapData& map, Faults& faults) {
    ValidateBigObstacles(map, faults);
    ValidateTownHall(map, faults);
    ValidateDecorator(map, faults);
    ValidateAirway(map, faults);
}

ObjPath CheckMap(GameModeType mode, int mapId, Faults& faults) {
    const MapData map = MapData::Load(mapId, mode);
    const std::vector<Route> paths = CalculatePath(map, ConfigManager::GetPreBakedPaths(mapId, mode), false);
    ValidatePathOnTileMap(map, paths, faults);
    // Read before ValidateTileMap adds to the list, so that a bad route start alone sets the land
    // count to 0 and keeps SortPath from being called. This needs the list to come in empty.
    const bool allStartOnBorder = faults.empty();
    ValidateTileMap(map, faults);
    return {.countLandPath = allStartOnBorder ? static_cast<int>(SortPath(map, paths).size()) : 0,
            .countAirPath = static_cast<int>(map.aircraftPaths.size())};
}

bool IsPointsCollinear(Vec2i a, Vec2i b, Vec2i c) {
    const Vec2 first(b - a), second(c - a);
    // The cross product is zero for points in one line: (0,0), (2,1), (4,2) give 2*2 - 1*4 = 0,
    // while (4,3) as the last point gives 2. If two of the three points are equal, it is zero as
    // well.
    return std::abs(first.x * second.y - first.y * second.x) < 0.01f;
}

}  // namespace

ObjPath GetTotalPath(GameModeType mode, int mapId, ValidationReport& report) {
    Faults faults;
    ObjPath lines;
    try {
        lines = CheckMap(mode, mapId, faults);
    } catch (const std::exception& error) {
        // Faults found before the exception stay in the list, while the counts keep their
        // defaults.
        faults.emplace_back(error.what());
    }
    for (const std::string& fault : faults) report.LogErrorTileMap(mode, mapId, fault);
    return lines;
}

void ValidateAirPath(GameModeType mode, int mapId, ValidationReport& report) {
    const MapLayoutConfig& maps = ConfigManager::GetMapLayoutConfig(mode);
    if (mapId < 1 || mapId > std::ssize(maps.lItems)) return;
    const GridPaths& airways = maps.GetMap(mapId).aircraftPaths;
    for (std::size_t i = 0; i < airways.size(); ++i) {
        // Adding to j, not subtracting from the unsigned size, keeps airways of fewer than two
        // points from wrapping around. An airway of 4 points gives 2 triples.
        for (std::size_t j = 0; j + 2 < airways[i].size(); ++j) {
            const Vec2i a = airways[i][j], b = airways[i][j + 1], c = airways[i][j + 2];
            if (!IsPointsCollinear(a, b, c)) continue;
            report.AddLogError(mode, mapId,
                               fmt::format("[<color=#7EFF75>ERROR MAP</color>] mode: {} stage {} airPath_{} error 3 "
                                           "points collinear: {} | {} | {}",
                                           EnumName(mode), mapId, i, CellText(a), CellText(b), CellText(c)));
        }
    }
}

bool IsDecoratorError(const TileGrid& grid, Vec2i cell) {
    const int codeDeco = GetTileTypeByArrCoord(grid, cell);
    std::vector<Vec2i> run;
    int otherDecorators = 0;
    // Two steps past the full round, for a run that spans its start.
    for (std::size_t step = 0; step < neighbours.size() + 2; ++step) {
        // With just above, above right and right filled, the run crosses the start: steps 0 and 1
        // bring it to two, step 2 clears it, and steps 7, 8 and 9 bring it to three.
        const Vec2i offset = neighbours[step % neighbours.size()];
        const int code = GetTileTypeByArrCoord(grid, cell + offset);
        if (TileCode::Family(code) == TileCode::DECORATOR && code != codeDeco) {
            ++otherDecorators;
        } else if (code < TileCode::SMALL_OBSTACLE) {
            run.clear();
        } else {
            run.push_back(offset);
        }

        if (otherDecorators >= 2) return true;
        if (run.size() > 3) return false;
        if (run.size() < 3) continue;
        // Three along one side are not enough, and the walk goes on. A run that turns, such as
        // right, lower right and below, fills a 2 by 2 block together with the cell, and the
        // decorator is accepted.
        const bool isStraight =
            (run[0].x == run[1].x && run[1].x == run[2].x) || (run[0].y == run[1].y && run[1].y == run[2].y);
        if (!isStraight) return false;
    }
    return true;
}

}  // namespace redoubt
