#pragma once

#include <optional>

#include "config/map_layout_config.h"
#include "editor/generator/effort.h"
#include "editor/generator/fixed_length_path.h"
#include "editor/generator/generate_map_config.h"
#include "engine/core/random.h"

namespace redoubt {

struct LastRandomModel;

/// Fixed answers in place of the random choices, for a repeatable run.
struct RandomTargetLengthTestData {
    Vec2i townhallCenter;
    Vec2i townhallDir;
    Vec2i endpoint;
    bool isHorizontal = false;
};

/// Fills a map with a townhall and paths from its door to the edge. A generator serves one request. When it cannot, it
/// throws a `std::runtime_error` that says why, and leaves the map as it was.
class BaseMapGenerator {
public:
    explicit BaseMapGenerator(Random& random = Random::Shared()) : random(random) {}
    virtual ~BaseMapGenerator() = default;

    /// Gives the paths, each from the cell outside the door.
    GridPaths GenerateMap(TileGrid& grid, MapTileTheme mapTheme, const GenerateMapConfig& config);
    /// Lays out again what was generated last.
    void GenerateMap_debug(TileGrid& grid, MapTileTheme mapTheme, const GenerateMapConfig& config);

    std::optional<RandomTargetLengthTestData> randomTargetLengthTestData;

protected:
    /// Where paths may be laid.
    virtual CellBlock Boundary() const = 0;
    /// Its centre.
    virtual Vec2i RandomTownhall() = 0;
    /// The way that its door faces; none if there is no room for one.
    virtual std::optional<Vec2i> RandomTownhallDirection(Vec2i center) = 0;
    /// Shows a finished path. An override may lay one more, and gives it.
    virtual std::optional<GridPath> OnDoneRandomAPath(const GridPath& path, int pathIndex);
    virtual PathEnd RandomPathEndPoint(Vec2i center) = 0;

    /// One of the steps for which the cell outside the door is not on the map's edge.
    std::optional<Vec2i> PickDoor(Vec2i center, std::vector<Vec2i> steps);
    void LayPath(const GridPath& path);

    Random& random;
    /// The layout being tried.
    TileGrid data;
    MapTileTheme theme{};
    GenerateMapConfig cfg;

private:
    void Begin(const TileGrid& grid, MapTileTheme mapTheme, const GenerateMapConfig& config);
    void CheckRequest() const;
    void StartOver();
    std::optional<LastRandomModel> Attempt();
    void LayTownhall(Vec2i center, Vec2i dir);
    std::optional<GridPath> RandomPath(Vec2i center, Vec2i dir, int pathIndex);
    bool Steer(const GridPaths& paths);

    Effort effort;
};

}  // namespace redoubt
