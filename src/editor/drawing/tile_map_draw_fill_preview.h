#pragma once

#include "engine/core/math.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

/// Outlines the rectangle that the fill tool is about to write.
class TileMapDrawFillPreview : public SceneSingleton<TileMapDrawFillPreview> {
public:
    /// Any two opposite tiles of it.
    void Draw(Vec2i begin, Vec2i end);
    void Dispose();
};

}  // namespace redoubt
