#pragma once

#include "editor/generator/base_map_generator.h"

namespace redoubt {

/// Puts the townhall anywhere, and lays paths over the whole map.
class MapGenerator final : public BaseMapGenerator {
public:
    using BaseMapGenerator::BaseMapGenerator;

private:
    CellBlock Boundary() const override { return BoundsOf(data); }
    Vec2i RandomTownhall() override;
    std::optional<Vec2i> RandomTownhallDirection(Vec2i center) override;
    PathEnd RandomPathEndPoint(Vec2i center) override;
};

/// Puts the townhall on the middle row or column, lays paths in one half, and mirrors each into the other.
class SymmetricMapGenerator final : public BaseMapGenerator {
public:
    using BaseMapGenerator::BaseMapGenerator;

private:
    /// Of the mirror line.
    enum class OrientationType { Vertical, Horizontal };

    CellBlock Boundary() const override;
    Vec2i RandomTownhall() override;
    std::optional<Vec2i> RandomTownhallDirection(Vec2i center) override;
    std::optional<GridPath> OnDoneRandomAPath(const GridPath& path, int pathIndex) override;
    PathEnd RandomPathEndPoint(Vec2i center) override;

    bool IsHorizontal() const { return townhallOrientation == OrientationType::Horizontal; }
    Vec2i Middle() const { return {(data.Columns() - 1) / 2, (data.Rows() - 1) / 2}; }
    Vec2i CreateSymmetricPoint(Vec2i cell) const;

    OrientationType townhallOrientation = OrientationType::Vertical;
};

}  // namespace redoubt
