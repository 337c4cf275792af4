#include "engine/render/tile_layer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"

namespace redoubt {
namespace {

const Sprite& ShownNow(const TileData& tile) {
    if (tile.frames.empty()) return tile.sprite;
    return tile.frames[std::size_t(Time::SinceStartup() * std::abs(tile.framesPerSecond)) % tile.frames.size()];
}

/// Turning and mirroring only exchange the cell's corners, so neighbours share theirs exactly and no seam can open.
std::array<Vec2, 4> CornersOf(Vec2 cell, const TileData& tile) {
    std::array corners{cell, cell + Vec2{1, 0}, cell + Vec2{1, 1}, cell + Vec2{0, 1}};
    std::ranges::rotate(corners, corners.begin() + (std::lround(tile.rotation / 90) & 3));
    if (tile.flipX) corners = {corners[1], corners[0], corners[3], corners[2]};
    if (tile.flipY) std::ranges::reverse(corners);
    return corners;
}

}  // namespace

void TileLayer::SetTile(Vec2i cell, TileData tile) {
    tiles[cell] = std::move(tile);
}

void TileLayer::RemoveTile(Vec2i cell) {
    tiles.erase(cell);
}

const TileData* TileLayer::GetTile(Vec2i cell) const {
    const auto found = tiles.find(cell);
    return found == tiles.end() ? nullptr : &found->second;
}

void TileLayer::Draw(DrawList& list) {
    // Cells never overlap, so they may be drawn in the order that makes the fewest batches, opaque ones first.
    struct Shown {
        std::pair<bool, const Texture*> batch;
        const Sprite* sprite;
        const decltype(tiles)::value_type* cell;
    };
    std::vector<Shown> shown;
    for (const auto& cell : tiles) {
        // A large map, and the land around it, lie mostly off the screen.
        if (!list.IsVisible({Vec2(cell.first), Vec2(cell.first) + Vec2{1, 1}})) continue;
        if (const Sprite& sprite = ShownNow(cell.second)) {
            shown.push_back({{!sprite->opaque, sprite->texture.get()}, &sprite, &cell});
        }
    }
    std::ranges::sort(shown, {}, &Shown::batch);
    for (const Shown& entry : shown) {
        const auto& [cell, tile] = *entry.cell;
        list.DrawQuad(*entry.sprite, CornersOf(Vec2(cell), tile), {.tint = tile.color * color});
    }
}

}  // namespace redoubt
