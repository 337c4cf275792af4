/*
 * Owns the obstacles standing on the map, one object per small tile or big block, each identified
 * by one cell, which for a block is its upper left. Lookups by world point go through the map's
 * tile codes and then this list, so the two have to change together, as DespawnObstacleObject
 * does. Removed obstacles move to a second list that keeps them alive until everything is cleared.
 * Queries along a line or within a range hand out shared pointers.
 */
#include "battle/obstacles/obstacle_manager.h"

#include <algorithm>

#include "battle/field/map_controller.h"
#include "config/config_manager.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"

namespace redoubt {
namespace {

constexpr Vec2 halfTile{0.5F, 0.5F};

const MapData& Map() {
    return *MapController::instance->mapData;
}

float Round(float value, int digits) {
    return static_cast<float>(RoundHalfEven(value, digits));
}

/// A world point as a tile coordinate, to one decimal, so that a shot that is nearly straight counts as straight.
Vec2 Snapped(Vec2 point) {
    // A world point of (3.54, 2.5) becomes (3.0, 2.0), level with any other point whose y snaps to
    // 2.0.
    return {Round(point.x - halfTile.x, 1), Round(point.y - halfTile.y, 1)};
}

}  // namespace

void ObstacleManager::SpawnAllObstacle() {
    const MapData& map = Map();
    for (Vec2i cell : map.Bounds().Cells()) {
        const int family = map.FamilyAt(cell);
        if (family != TileCode::SMALL_OBSTACLE && family != TileCode::BIG_OBSTACLE) continue;

        const int code = map.GetTileTypeByArrCoord(cell);
        const auto* row = ConfigManager::GetConfig<StaticObjectConfig>().GetObj(GetObstacleFromTileType(code));
        if (!row) {
            Log::Warning("The tile code {} at ({}, {}) names no obstacle", code, cell.x, cell.y);
            continue;
        }
        // A big block is met once for each of its cells, but its upper left cell always names it.
        // The first visit creates the object and the others only reset it.
        const CellBlock* big = map.GetBigObstacleContains(cell);
        const CellBlock square = big ? *big : CellBlock::At(cell, {1, 1});
        SpawnObstacleObject(map.CenterOf(square), *row, square.upperLeftCoord, true, square.size().x);
    }
}

void ObstacleManager::SpawnObstacleObject(Vec2 start, const StaticObjectConfigItem& row, Vec2i cell,
                                          bool isResetObstacle, int size) {
    if (const auto standing = GetObstacleObject(cell)) {
        if (isResetObstacle) standing->ResetData();
        return;
    }
    lObstacle.emplace_back(std::make_shared<ObstacleObject>())->SetData(row, cell, start + halfTile, size);
}

void ObstacleManager::DespawnObstacleObject(ObstacleObject& obstacle) {
    obstacle.Retire();
    MapController& map = *MapController::instance;
    obstacle.size > 1 ? map.DestroyAnBigObstacle(obstacle.posArray) : map.DestroyAnObstacle(obstacle.posArray);

    const auto listed = std::ranges::find(lObstacle, &obstacle, [](const auto& owner) { return owner.get(); });
    // An obstacle that has already been removed ends here, so it is not added to the fallen twice.
    if (listed == lObstacle.end()) return;
    // The list may hold the last owner, so the pointer is copied before the erase to keep the
    // caller's reference valid.
    fallen.push_back(*listed);
    lObstacle.erase(listed);
}

void ObstacleManager::DespawnAllObstacle() {
    while (!lObstacle.empty()) DespawnObstacleObject(*lObstacle.back());
    fallen.clear();
}

void ObstacleManager::DespawnObstacleByCheat(int precent) {
    const auto count = [this] { return static_cast<int>(lObstacle.size()); };
    // The number of hits is fixed at the start and rounded down: 50 percent of 7 obstacles is 3.
    // The count for picking a victim is read afresh, since the list can shrink with each hit.
    for (int left = std::min(count() * precent / 100, count()); left > 0; --left) {
        const int victim = precent == 100 ? count() - 1 : Random::Shared().Range(0, count() - 1);
        lObstacle[victim]->BeAttackOneHit(false);
    }
}

std::shared_ptr<ObstacleObject> ObstacleManager::GetObstacleObject(Vec2i cell) const {
    // Matches only the identifying cell; another cell of a big block finds nothing here.
    const auto found = std::ranges::find(lObstacle, cell, &ObstacleObject::posArray);
    return found == lObstacle.end() ? nullptr : *found;
}

std::shared_ptr<ObstacleObject> ObstacleManager::GetObstacleObject(float x, float y) const {
    const MapData& map = Map();
    const Vec2i cell = map.WorldToArrCoord({x, y});
    switch (map.FamilyAt(cell)) {
        case TileCode::SMALL_OBSTACLE: return GetObstacleObject(cell);
        // Any cell of a block is first turned into the one its object is listed under.
        case TileCode::BIG_OBSTACLE: return GetObstacleObject(map.GetPosArrayBigObstacle(cell));
        default: return nullptr;
    }
}

ObstacleManager::Obstacles ObstacleManager::GetObstacleObjects(Vec2 posFire, Vec2 posTarget, Vec2i posMapTower) const {
    const Vec2 from = Snapped(posFire);
    const Vec2 to = Snapped(posTarget);
    const bool goesLeft = from.x > to.x;
    const bool goesDown = from.y > to.y;
    const Vec2i mapSize = Map().mapSize();
    // The line runs on past the target towards the map's edge. Rows count downwards, hence the
    // swapped terms for y. On a map of 10 by 8 with the tower at (3, 2), a shot to the lower right
    // gets max(7, 6) = 7.
    const int tilesToEdge = std::max(goesLeft ? posMapTower.x : mapSize.x - posMapTower.x,
                                     goesDown ? mapSize.y - posMapTower.y : posMapTower.y);

    Obstacles crossed;
    const auto sample = [&](float x, float y) {
        auto obstacle = GetObstacleObject(x + halfTile.x, y + halfTile.y);
        // One obstacle is usually hit by several samples, but is listed once, at its first hit.
        if (obstacle && std::ranges::count(crossed, obstacle) == 0) crossed.push_back(std::move(obstacle));
    };
    // Half a tile at a time along each axis in turn, since either alone skips cells on a steep or a shallow line.
    const Vec2 way = to - from;
    // The constant of the line's equation, y * way.x - x * way.y = offset. From (0, 1) to (4, 3)
    // it is 4, so x = 2 gives y = (2 * 2 + 4) / 4 = 2.
    const float offset = Cross(to, from);
    for (int step = 0; step < 2 * (tilesToEdge + 1); ++step) {
        const float travelled = static_cast<float>(step) / 2;
        const float y = from.y + (goesDown ? -travelled : travelled);
        const float x = from.x + (goesLeft ? -travelled : travelled);
        // The checks prevent a division by zero: a level shot is sampled along x only, an upright
        // one along y only, and two equal points give an empty result.
        if (way.y != 0) sample((y * way.x - offset) / way.y, y);
        if (way.x != 0) sample(x, (x * way.y + offset) / way.x);
    }
    return crossed;
}

ObstacleManager::Obstacles ObstacleManager::FindAllObstacleOnRange(Vec2 point, float range) const {
    // Half a tile is added whatever the obstacle's size. A range of 2 reaches centres nearer than
    // 2.5, and one at exactly 2.5 is left out.
    const float reach = range + 0.5F;
    Obstacles near;
    std::ranges::copy_if(lObstacle, std::back_inserter(near),
                         [&](const auto& obstacle) { return SqrLength(obstacle->posWorld - point) < reach * reach; });
    return near;
}

float ObstacleManager::GetRangeObstacle(ObjectIndex index) const {
    // Half the width, so an obstacle that is not listed gives 0.5.
    return Round(config.GetRangeObstacle(index) / 2, 2);
}

}  // namespace redoubt
