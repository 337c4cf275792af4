#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/graphics/graphic.h"

namespace redoubt {

/// Triangles of one colour, in the node's coordinates.
class MeshGraphic : public Graphic {
public:
    using Triangle = std::array<int, 3>;

    /// Each triangle names three of the points. Throws if it names one that is not there.
    void SetMesh(const std::vector<Vec2>& points, const std::vector<Triangle>& triangles);
    /// Three to a triangle.
    std::span<const MeshVertex> Corners() const { return corners; }

    void Draw(DrawList& list, const Paint& inherited) override;

private:
    std::vector<MeshVertex> corners;
};

}  // namespace redoubt
