#pragma once

#include <map>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

namespace redoubt {

/// What one cell of a tile layer shows. The picture fills the cell; it is mirrored first, then turned.
struct TileData {
    Sprite sprite;
    /// Degrees, a multiple of 90.
    float rotation = 0;
    bool flipX = false, flipY = false;
    Color color{1, 1, 1, 1};
    /// If there are any, they are shown in turn instead of `sprite`.
    std::vector<Sprite> frames;
    float framesPerSecond = 0;
};

/// A grid of pictures that join without seams. Cell (x, y) covers x to x + 1 and y to y + 1 of the node's space.
class TileLayer : public Renderer {
public:
    void SetTile(Vec2i cell, TileData tile);
    void RemoveTile(Vec2i cell);
    void Clear() { tiles.clear(); }
    /// Null for an empty cell.
    const TileData* GetTile(Vec2i cell) const;
    std::size_t TileCount() const { return tiles.size(); }

    void Draw(DrawList& list) override;

    Color color{1, 1, 1, 1};

private:
    std::map<Vec2i, TileData> tiles;
};

}  // namespace redoubt
