#include "editor/generator/fixed_length_path.h"

#include <algorithm>

#include "map/model/tile_code.h"

namespace redoubt {
namespace {

Vec2i NormalizedVector(Vec2i from, Vec2i to) {
    return {std::clamp(to.x - from.x, -1, 1), std::clamp(to.y - from.y, -1, 1)};
}

int StepsBetween(Vec2i a, Vec2i b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

class PathBuilder {
public:
    PathBuilder(const PathGround& ground, Vec2i src, PathEnd end) : ground(ground), src(src), end(end), path{src} {}

    GridPath Build(int targetLength) {
        const Vec2i begin = ReachLastRun();
        const int expected = static_cast<int>(path.size()) + StepsBetween(begin, end.endpoint) + 1;
        if (expected < targetLength) {
            PartitionPath(begin, targetLength - expected);
        } else {
            MoveToTarget(begin, end.endpoint, &path);
        }
        return path;
    }

private:
    bool IsTownhall(Vec2i cell) const {
        return TileCode::Family(GetTileTypeByArrCoord(ground.grid, cell)) == TileCode::BASE;
    }
    bool IsOpen(Vec2i cell) const { return ground.boundary.Contains(cell) && !IsTownhall(cell); }

    /// The corner from which the run to the end point is straight.
    Vec2i CalculateMiddlePoint(Vec2i begin) const {
        return end.isHorizontal ? Vec2i{begin.x, end.endpoint.y} : Vec2i{end.endpoint.x, begin.y};
    }

    /// False if the townhall is in the way. Without `trail` it only finds that out.
    bool MoveToTarget(Vec2i from, Vec2i to, GridPath* trail = nullptr) const {
        while (from != to) {
            from += NormalizedVector(from, to);
            if (IsTownhall(from)) return false;
            if (trail) trail->push_back(from);
        }
        return true;
    }

    /// Stops short at the grid's edge. Gives the cell that it reached.
    Vec2i MoveToTarget(Vec2i cell, Vec2i step, int count) {
        for (; count > 0 && BoundsOf(ground.grid).Contains(cell + step); --count) path.push_back(cell += step);
        return cell;
    }

    int CountToEdge(Vec2i cell, Vec2i step) const {
        int count = 0;
        while (IsOpen(cell += step)) ++count;
        return count;
    }

    Vec2i ReachLastRun() {
        const Vec2i middle = CalculateMiddlePoint(src);
        const Vec2i lastRun = NormalizedVector(middle, end.endpoint);
        if (!MoveToTarget(src, middle, &path)) return Detour({SideStep(lastRun)});
        if (MoveToTarget(middle, end.endpoint)) return middle;

        const Vec2i aside = SideStep(src == middle ? RightOf(lastRun) : NormalizedVector(src, middle));
        return Detour({aside, aside + lastRun * 4});
    }

    /// Two cells from the start, which clears the townhall; the other way if there is no room.
    Vec2i SideStep(Vec2i step) const { return src + step * (ground.boundary.Contains(src + step * 2) ? 2 : -2); }

    /// Starts again, by way of these corners.
    Vec2i Detour(GridPath corners) {
        corners.push_back(CalculateMiddlePoint(corners.back()));
        path = {src};
        for (Vec2i from = src; Vec2i corner : corners) MoveToTarget(std::exchange(from, corner), corner, &path);
        return corners.back();
    }

    /// Bulges to either side in turn until the extra tiles are used up. Where neither side has room, or the run has
    /// no way forward, it stops short of the length rather than going on for ever.
    void PartitionPath(Vec2i begin, int moreTiles) {
        const Vec2i forward = NormalizedVector(begin, end.endpoint);
        Vec2i side = std::ranges::count(path, begin + RightOf(forward)) > 0 ? LeftOf(forward) : RightOf(forward);
        if (moreTiles % 2 == 1) ++moreTiles;
        for (int stalls = 0; moreTiles > 0 && forward != Vec2i{} && stalls < 2; side = -side) {
            const int depth = std::min(CountToEdge(begin, side), moreTiles / 2);
            const Vec2i out = MoveToTarget(begin, side, depth);
            const Vec2i ahead = MoveToTarget(out, forward, 2);
            begin = MoveToTarget(ahead, -side, depth);
            moreTiles -= 2 * depth;
            stalls = depth == 0 && ahead == out ? stalls + 1 : 0;
        }
        MoveToTarget(begin, end.endpoint, &path);
    }

    const PathGround& ground;
    Vec2i src;
    PathEnd end;
    GridPath path;
};

}  // namespace

GridPath RandomPathWithTargetLength(const PathGround& ground, Vec2i center, Vec2i dir, PathEnd end, int targetLength) {
    return PathBuilder(ground, center + dir * 2, end).Build(targetLength);
}

}  // namespace redoubt
