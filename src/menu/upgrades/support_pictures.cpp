/*
 * Composes a small animated scene of a support turret at work. The helpers return views placed in
 * tiles from the middle, and SupportPicture stacks them, ground first, so that later ones lie on
 * top.
 */
#include "menu/upgrades/support_pictures.h"

#include "widgets/kit.h"

namespace redoubt {
namespace {

constexpr float tile = 112;
constexpr int tilesFromMiddle = 5;
/// The road runs across the picture, this many tiles above its middle.
constexpr float roadY = 1;
constexpr Color warpColor = Color::Hex(0xb77cff), radarColor = Color::Hex(0x7fd4ff);

/// Places and sizes are in tiles, from the middle.
View At(Vec2 place, const std::string& sprite, float size = 1) {
    return Icon(sprite, size * tile).Pin(Anchor::Center, place * tile);
}

// Covers 11 by 11 tiles, 1232 units a side, and leaves it to the mask in SupportPicture to cut off
// what is too much.
Views Ground() {
    Views tiles;
    for (int y = -tilesFromMiddle; y <= tilesFromMiddle; ++y) {
        for (int x = -tilesFromMiddle; x <= tilesFromMiddle; ++x) {
            const Vec2 place(Vec2i{x, y});
            // The picture depends only on the place, so the ground looks the same each time. The
            // remainder of a negative number would be negative, hence abs: at (-5, -5) the sum is
            // -40, 40 % 6 is 4, and tile 5 is used.
            tiles.push_back(At(place, fmt::format("tile/settlement/ground_{}", std::abs(x * 3 + y * 5) % 6 + 1)));
            if (place.y == roadY) tiles.push_back(At(place, "tile/settlement/path_straight").Rotated(90));
        }
    }
    // Added after the loops so that no ground tile covers them. None stands in the road's row.
    for (const Vec2 place : {Vec2{-2, 2}, {2, -2}, {-2, -2}, {3, 2}, {-3, -1}, {1, 3}, {0, -3}})
        tiles.push_back(At(place, "tile/settlement/obstacle_410"));
    return tiles;
}

Views Field(Vec2 place, float diameter, Color color) {
    return {At(place, "battle/mark/range_fill", diameter).Tint(color.WithAlpha(0.3f)),
            Pulsing(At(place, "battle/mark/range", diameter).Tint(color), 1.03f)};
}

Views SpinningTurret(Vec2 place, const std::string& name) {
    return {At(place, "battle/turret/" + name + "_base"), Spinning(At(place, "battle/turret/" + name + "_head"), 4)};
}

View Enemy(float x, const std::string& name) {
    return At({x, roadY}, "battle/enemy/" + name).Rotated(-90);
}

Views TimeWarperAtWork() {
    const auto slowed = [](float x, const std::string& name) {
        return Views{Enemy(x, name), Spinning(At({x, roadY}, "battle/fx/slow", 0.8f), 3)};
    };
    // The field reaches 1.9 tiles from the turret, and both enemies, about 1.2 away, are inside
    // it.
    return Flatten(Field({0, 0}, 3.8f, warpColor), SpinningTurret({0, 0}, "time_warping_02"), slowed(-0.7f, "jeep"),
                   slowed(0.6f, "tank_02"));
}

Views RadarAtWork() {
    const auto helped = [](Vec2 place, ObjectIndex turret) {
        return Views{At(place, std::string(AssetManager::LoadIconTurret(turret).Key()), 1.15f),
                     Pulsing(At(place + Vec2{0.35f, 0.4f}, "battle/mark/range_buff", 0.42f), 1.2f)};
    };
    // The field reaches 1.6 tiles. Both helped turrets, about 1.2 from its middle, are inside,
    // while the enemies on the road are outside.
    return Flatten(Field({0, -0.8f}, 3.2f, radarColor), SpinningTurret({0, -0.8f}, "radar_02"),
                   helped({-1, -0.2f}, ObjectIndex::machine_gun_02), helped({1, -0.2f}, ObjectIndex::cannon_02),
                   Enemy(0.2f, "tank_01"), Enemy(-1.4f, "jeep"));
}

}  // namespace

// Every type other than the radar gets the time warper's scene.
View SupportPicture(ObjectType type) {
    const Views actors = type == ObjectType::radar_tower ? RadarAtWork() : TimeWarperAtWork();
    return View().Add(View().Add(Ground(), actors).With<RectMask>().Fill(Insets::All(Gap::Tiny)),
                      View().Background("ui/menu/frame"));
}

}  // namespace redoubt
