/*
 * Composes small animated battle scenes from sprites. Callers give places in cells, which `Offset`
 * turns into pixels from the stage's middle, and the pieces are pinned there. Sprites are sized
 * and pivoted by `Part`, bundled by `Group` and set in motion by `Looping`, on which gunfire,
 * marching, explosions and airways are built. The scenes hold no game state: each motion depends
 * only on the share of its loop that has passed.
 */
#include "menu/tips/diorama.h"

#include <algorithm>

#include "battle/tile_popups/option_panel.h"
#include "battle/turrets/turret_models.h"
#include "engine/assets/catalogue.h"
#include "engine/core/enum_names.h"
#include "engine/tween/tween.h"
#include "map/tiles/tile_art.h"
#include "widgets/overlays/finger.h"

namespace redoubt::Diorama {
namespace {

constexpr float headScale = 1.18f;

/// Runs `show` with a share from 0 to 1, round and round.
View Looping(const View& view, float seconds, std::function<void(Node&, float)> show) {
    // `show` runs once with 0 up front, so the node is in its starting state before the tween's
    // first step. It is captured by value because the loop goes on long after this call has
    // returned.
    return view.Then([=](Node& node) {
        show(node, 0);
        Tween(node, seconds, [&node, show](float t) { show(node, t); }).SetEase(Ease::Linear).SetLoops(Tween::forever);
    });
}

/// With its sprite's pivot on that offset.
View Part(const std::string& spriteKey, Vec2 offset = {}) {
    // Taking the pivot from the sprite makes the offset, and any rotation, refer to that point
    // instead of the picture's middle.
    return Picture(spriteKey).Pin(Anchor::Center, offset).Then([](Node& node) {
        const Sprite& sprite = node.Require<Image>().GetSprite();
        RectOf(node).SetSize(sprite.Size());
        RectOf(node).SetPivot(sprite->pivot);
    });
}

template <class... Parts>
View Group(const Parts&... parts) {
    // With no size of its own, the group is a single point: parts centre on it, and turning or
    // scaling the group happens around it.
    return View().Size(0).Pin(Anchor::Center).Add(parts...);
}

float HeadingOf(Vec2 from, Vec2 to) {
    // Measured between offsets rather than places, since rows count downwards while y points up:
    // from {0, 0} to {0, 1} gives {0, -128}, which points down.
    return AngleOf(Offset(to) - Offset(from));
}

bool IsRoad(const Plan& plan, int column, int row) {
    // The bounds come first, so neighbours beyond the edge count as open ground and are never
    // looked up.
    return 0 <= row && row < rows && 0 <= column && column < columns && plan[row][column] == '#';
}

View Road(MapTileTheme theme, const Plan& plan, int column, int row) {
    const bool left = IsRoad(plan, column - 1, row), right = IsRoad(plan, column + 1, row);
    const bool up = IsRoad(plan, column, row - 1), down = IsRoad(plan, column, row + 1);
    // Neighbours on one axis only make a straight, even if there is just one: the first cell of a
    // full row has only a right neighbour and is turned by 90.
    if ((left || right) != (up || down)) return Part(TileKey(theme, "path_straight")).Rotated(left || right ? 90 : 0);
    // Unrotated, the turn joins down and right. Crossings and lone cells would be drawn as turns
    // too.
    return Part(TileKey(theme, "path_turn")).Rotated(down ? (right ? 0 : -90) : (right ? 90 : 180));
}

/// The codes of a theme's small obstacles begin at a round number.
std::string ObstacleKey(MapTileTheme theme, int variant) {
    // A theme with value 2 and variant 1 give 421; if that sprite isn't found, the key for 425 is
    // used.
    const int code = 400 + 10 * static_cast<int>(theme) + variant;
    const std::string key = TileKey(theme, fmt::format("obstacle_{}", code));
    return Sprite::Find(key) ? key : TileKey(theme, fmt::format("obstacle_{}", code + 4));
}

const TurretModel& ModelOf(ObjectIndex turret) {
    // The turret must have an entry in `TurretModels`.
    return *std::ranges::find(TurretModels(), turret, &TurretModel::index);
}

View TurretWith(ObjectIndex turret, float heading, const Views& onBarrels = {}) {
    const TurretModel& model = ModelOf(turret);
    const std::string name = "battle/turret/" + EnumName(turret);
    const auto barrel = [&](float y) { return Part(name + "_barrel", {0, y}); };
    // Barrels, head and effects share one group, so a muzzle flash turns and grows with the head.
    const View head = Scaled(Group(Each(model.barrelsAtY, barrel), Part(name + "_head"), onBarrels), headScale);
    // A model without barrels has nothing to aim, so it spins and ignores the heading.
    return Group(Part(name + "_base"), model.barrelsAtY.empty() ? Spinning(head, 4) : head.Rotated(heading));
}

struct Gunfire {
    const char* art;
    /// Seconds from one shot to the next, and the share of them that a shot flies.
    float period, flight;
};

Gunfire GunfireOf(ObjectIndex gun) {
    switch (ModelOf(gun).type) {
        // A shot flies for period times flight: 1.2 * 0.4 is 0.48 seconds here.
        case ObjectType::cannon_tower: return {"cannon", 1.2f, 0.4f};
        case ObjectType::sniper_tower: return {"sniper", 1.4f, 0.4f};
        default: return {"gun", 0.3f, 0.7f};
    }
}

View ShownUntil(const View& view, float seconds, float share) {
    return Looping(view, seconds, [share](Node& node, float t) { node.SetLocalScale(t < share ? 1 : 0); });
}

View Body(ObjectIndex enemy, float heading) {
    const std::string name = "battle/enemy/" + EnumName(enemy);
    // The sprites are taken to face up, so a heading of 90 leaves them unrotated.
    const View hull = Part(name).Rotated(heading - 90);
    if (!Sprite::Find(name + "_shadow")) return Group(hull);
    // The shadow turns with the hull, but its offset doesn't, so it falls to the same side at
    // every heading.
    return Group(Part(name + "_shadow", {22, -30}).Rotated(heading - 90), hull);
}

}  // namespace

Vec2 Offset(Vec2 place) {
    // Place {0, 0} becomes {-576, 256}, and {4.5, 2} is the exact middle.
    return Vec2{place.x - (columns - 1) / 2.f, (rows - 1) / 2.f - place.y} * cellSize;
}

View At(Vec2 place, const View& view) {
    return view.Pin(Anchor::Center, Offset(place));
}

View Scaled(const View& view, float scale) {
    return view.Then([scale](Node& node) { node.SetLocalScale(scale); });
}

View Prop(Vec2 place, const std::string& spriteKey, float scale) {
    return Scaled(Part(spriteKey, Offset(place)), scale);
}

View Ground(MapTileTheme theme, const Plan& plan) {
    constexpr int groundVariants = 6;
    Views ground, things;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 place(Vec2i{column, row});
            // A fixed formula gives the ground variety that stays the same on every build. Column
            // 3, row 2 gives 25, remainder 1, so variant 2; the result runs from 1 to 6.
            const int variant = 1 + (column * column + 5 * row + column * row) % groundVariants;
            ground.push_back(Prop(place, TileKey(theme, fmt::format("ground_{}", variant))));
            // Each row of the plan needs at least `columns` characters; `at` throws on a shorter
            // one.
            const char cell = plan[row].at(column);
            if (cell == '#') things.push_back(At(place, Group(Road(theme, plan, column, row))));
            if ('a' <= cell && cell <= 'c') things.push_back(Obstacle(place, theme, cell));
        }
    }
    // All ground goes in before the roads and obstacles, so that no ground tile covers a
    // neighbour's obstacle.
    return View().Add(ground, things);
}

View Obstacle(Vec2 place, MapTileTheme theme, char kind) {
    return Prop(place, ObstacleKey(theme, kind - 'a'));
}

View Turret(Vec2 place, ObjectIndex turret, float heading) {
    return At(place, TurretWith(turret, heading));
}

View Firing(Vec2 place, ObjectIndex gun, Vec2 target) {
    const auto [art, period, flight] = GunfireOf(gun);
    const auto effect = [art](std::string_view kind) { return fmt::format("battle/fx/{}_{}", kind, art); };
    const float heading = HeadingOf(place, target), muzzleX = ModelOf(gun).muzzleX;
    const Vec2 from = Offset(place) + Direction(heading) * (muzzleX + 40), to = Offset(target);
    // Bullet, impact and flash loop with the same period, which keeps them in step. With a flight
    // of 0.4 the bullet is halfway at 0.2 and hidden from 0.4 on.
    const View bullet = Looping(Part(effect("bullet")).Rotated(heading - 90), period, [=](Node& node, float t) {
        node.SetLocalPosition(Lerp(from, to, Clamp01(t / flight)));
        node.SetLocalScale(t < flight ? 1.3f : 0);
    });
    const View impact = Looping(Part(effect("impact"), to), period, [flight](Node& node, float t) {
        // Appears at 1.5 when the bullet arrives and shrinks to nothing by the end: with a flight
        // of 0.4, t = 0.7 gives 0.75.
        node.SetLocalScale(t < flight ? 0 : 1.5f * (1 - t) / (1 - flight));
    });
    // Pinned along the unrotated head's x axis; the head's own rotation carries it to the muzzle.
    const View flash = ShownUntil(Part(effect("muzzle"), {muzzleX, 0}), period, flight * 0.6f);
    return Group(At(place, TurretWith(gun, heading, {flash})), bullet, impact);
}

View Enemy(Vec2 place, ObjectIndex enemy, float heading) {
    return At(place, Body(enemy, heading));
}

View Marching(ObjectIndex enemy, Vec2 from, Vec2 to, float seconds, float phase) {
    return Looping(Body(enemy, HeadingOf(from, to)), seconds, [=](Node& node, float t) {
        constexpr float fade = 0.06f;
        // The remainder wraps the way round: phase 0.75 at t = 0.5 gives 0.25.
        const float way = std::fmod(t + phase, 1.f);
        node.SetLocalPosition(Offset(Lerp(from, to, way)));
        // Growing in and shrinking out over 6% of the way at either end hides the jump back to the
        // start.
        node.SetLocalScale(Clamp01(std::min(way, 1 - way) / fade));
    });
}

View Ability(Vec2 place, ObjectIndex ability) {
    const View picture = Prop(place, "battle/ability/" + EnumName(ability));
    return ability == ObjectIndex::teleport ? Spinning(picture, 2) : picture;
}

View Explosion(Vec2 place, float scale) {
    constexpr float seconds = 1.1f;
    const std::vector<Sprite> frames = Catalogue::Frames("battle/fx/explosion_");
    return Looping(Prop(place, "battle/fx/explosion_0", scale), seconds, [frames](Node& node, float t) {
        const auto frame = static_cast<std::size_t>(t * static_cast<float>(frames.size()));
        // At t = 1 the computed index equals the number of frames, so it is held to the last one.
        // There must be at least one frame.
        node.Require<Image>().SetSprite(frames[std::min(frame, frames.size() - 1)]);
    });
}

View Range(Vec2 place, float radius, Color color) {
    const View fill = Picture("battle/mark/range_fill").Tint(color.WithAlpha(0.2f));
    // The icon takes a diameter: a radius of 2.5 cells is 640 pixels across.
    return At(place, Icon("battle/mark/range", 2 * radius * cellSize).Tint(color).Add(fill));
}

View Airway(Vec2 from, Vec2 to, bool isLit) {
    const Sprite band(isLit ? "battle/mark/airway_on_0" : "battle/mark/airway_off_0");
    const View way = View().With<Image>(band, ImageMode::Tiled).Size(Distance(from, to) * cellSize, band.Size().y);
    // Pinned at the midpoint, so that turning the band brings its ends onto both places.
    return Looping(At(Lerp(from, to, 0.5f), way).Rotated(HeadingOf(from, to)), 1.5f,
                   [](Node& node, float t) { node.Require<Image>().uvScroll.x = -t; });
}

View Marked(Vec2 place) {
    return Pulsing(Prop(place, "battle/mark/highlight_yellow"));
}

View Hand(Vec2 place) {
    return At(place, Make<Finger>());
}

View Callout(Vec2 place, const std::string& icon, const View& label) {
    return At(place, Pill(Row(Gap::Small, Icon(icon, 56), label)).Padding({14, 4, 26, 8}).MaxWidth(520));
}

View Option(const std::string& icon, const std::string& socket) {
    return OptionButton({Icon(icon, icon.starts_with("ui-sprite/tower") ? 108 : 84).Pin(Anchor::Center, {0, 3})},
                        socket);
}

}  // namespace redoubt::Diorama
