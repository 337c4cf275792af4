#pragma once

#include "engine/ui/graphics/mesh_graphic.h"

namespace redoubt {

/// Fills the area between markers on an overlay canvas. Its own node stands in the middle of the screen.
class UIMesh : public MeshGraphic {
public:
    void CreateTriangle(const Node& a, const Node& b, const Node& c);
    void CreateQuad(const Node& a, const Node& b, const Node& c, const Node& d);

    /// A point of an overlay canvas, in canvas units from the middle of the screen.
    Vec2 ToScreenSpace(Vec2 worldPoint) const;

private:
    Vec2 At(const Node& marker) const { return ToScreenSpace(marker.Position()); }
};

}  // namespace redoubt
