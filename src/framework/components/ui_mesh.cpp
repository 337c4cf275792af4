/*
 * Turns marker nodes into mesh corners and hands them on as triangles.
 */
#include "framework/components/ui_mesh.h"

#include "engine/platform/screen.h"

namespace redoubt {

void UIMesh::CreateTriangle(const Node& a, const Node& b, const Node& c) {
    SetMesh({At(a), At(b), At(c)}, {{0, 1, 2}});
}

void UIMesh::CreateQuad(const Node& a, const Node& b, const Node& c, const Node& d) {
    // Both triangles share the diagonal from a to c, so the corners must follow the outline in
    // order.
    SetMesh({At(a), At(b), At(c), At(d)}, {{0, 1, 2}, {0, 2, 3}});
}

Vec2 UIMesh::ToScreenSpace(Vec2 worldPoint) const {
    const Vec2i middle{Screen::Width() / 2, Screen::Height() / 2};
    return GetNode().WorldTransform().Inverse().Vector(worldPoint - Vec2(middle));
}

}  // namespace redoubt
