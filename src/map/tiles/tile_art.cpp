/*
 * Builds the keys of tile pictures, loads the art behind them and cuts it into single cells. An
 * obstacle or scenery code becomes a theme and a key; for obstacles, LoadTilePicture gathers the
 * still and its frames, and Piece later takes one cell's share of each. An absent picture gives
 * empty art rather than a failure.
 */
#include "map/tiles/tile_art.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/catalogue.h"
#include "engine/core/enum_names.h"
#include "map/model/tile_code.h"
#include "map/tiles/deco_tiles.h"

namespace redoubt {
namespace {

constexpr float smallObstacleAnimSpeed = 2;
constexpr float bigObstacleAnimSpeed = 8;

MapTileTheme ThemeOfCode(int code) {
    // The tens digit: 423 gives 42, and then 2.
    return static_cast<MapTileTheme>(code / 10 % 10);
}

/// The pieces that a set of scenery is drawn with tell which rule places them.
std::shared_ptr<const DecoTileBase> LoadDecoTile(const std::string& prefix) {
    // The first match wins, so a set with both soil and sea goes by the soil.
    if (Sprite::Find(prefix + "soil")) return std::make_shared<DecoTileThemeDesert_bump>(prefix);
    if (Sprite::Find(prefix + "sea")) return std::make_shared<DecoTileThemeForest_cliff>(prefix);
    if (Sprite::Find(prefix + "end_top")) return std::make_shared<DecoTileThemeForest_wall>(prefix);
    return nullptr;
}

}  // namespace

TileData AnimSpriteTileConfig::Piece(int index, int side) const {
    if (sprites.empty()) return {};

    // Parts are measured from the bottom left, while the index counts from the top. With a side of
    // 2, index 0 gives the corner (0, 1), and so the part from (0, 0.5) to (0.5, 1).
    const Vec2 corner(Vec2i{index % side, side - 1 - index / side});
    const auto cells = static_cast<float>(side);
    auto cut = [&](const Sprite& whole) {
        return side == 1 ? whole : whole.Part({corner / cells, (corner + Vec2{1, 1}) / cells});
    };

    TileData tile;
    tile.sprite = cut(sprites.front());
    if (sprites.size() > 1) {
        // The still is the first frame too. A lone picture gets neither frames nor a speed.
        std::ranges::transform(sprites, std::back_inserter(tile.frames), cut);
        tile.framesPerSecond = animSpeed;
    }
    return tile;
}

int MapObstacleConfig::Side() const {
    return picture.sprites.empty() ? 0 : static_cast<int>(picture.sprites.front().WorldSize().x);
}

std::string TileKey(MapTileTheme theme, std::string_view name) {
    return fmt::format("tile/{}/{}", EnumName(theme), name);
}

AnimSpriteTileConfig LoadTilePicture(const std::string& key, float animSpeed) {
    const Sprite still = Sprite::Find(key);
    if (!still) return {};
    std::vector<Sprite> sprites = Catalogue::Frames(key + "_");
    sprites.insert(sprites.begin(), still);
    return {std::move(sprites), animSpeed};
}

MapObstacleConfig LoadObstacleArt(int code) {
    const float speed =
        TileCode::Family(code) == TileCode::BIG_OBSTACLE ? bigObstacleAnimSpeed : smallObstacleAnimSpeed;
    const std::string key = TileKey(ThemeOfCode(code), fmt::format("obstacle_{}", code));
    const bool isSmall = TileCode::Family(code) == TileCode::SMALL_OBSTACLE;
    return {code, LoadTilePicture(key, speed),
            isSmall ? LoadTilePicture(key + "_in_deco", speed) : AnimSpriteTileConfig{}};
}

MapDecoratorConfig LoadDecoratorArt(int code) {
    const std::string prefix = TileKey(ThemeOfCode(code), fmt::format("deco_{}_", code));
    return {code, LoadDecoTile(prefix), Sprite::Find(prefix + "icon")};
}

}  // namespace redoubt
