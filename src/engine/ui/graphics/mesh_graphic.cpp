/*
 * Unrolls indexed triangles into a flat list of corners and draws them in one colour.
 */
#include "engine/ui/graphics/mesh_graphic.h"

namespace redoubt {

void MeshGraphic::SetMesh(const std::vector<Vec2>& points, const std::vector<Triangle>& triangles) {
    std::vector<MeshVertex> mesh;
    for (const Triangle& triangle : triangles) {
        for (int index : triangle) mesh.push_back({points.at(index)});
    }
    // Replaced only once complete, so a bad index, for which at() throws, leaves the old mesh as
    // it was.
    corners = std::move(mesh);
}

void MeshGraphic::Draw(DrawList& list, const Paint& inherited) {
    list.DrawTriangles(Sprite::White(), corners, PaintOver(inherited));
}

}  // namespace redoubt
