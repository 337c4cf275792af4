#pragma once

#include <vector>

#include "engine/core/math.h"

namespace redoubt {

enum class DrawTileMapMode { none = -1, Pencil, Fill, Aircraft };

/// The editor screen's state, kept while the preview scene is open.
struct EditorTileMapSceneSettings {
    int selectTile = 0;
    int selectMap = 0;
    DrawTileMapMode drawMode = DrawTileMapMode::none;
    /// Each palette button's chosen code.
    std::vector<int> lSubTileSelect;
    Vec2 scrollListMapPos;
    Vec2 cameraPos;
    float cameraZoom = 0;
};

}  // namespace redoubt
