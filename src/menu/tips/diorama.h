#pragma once

#include <array>
#include <string>
#include <string_view>

#include "config/enums/modes.h"
#include "config/enums/objects.h"
#include "widgets/kit.h"

/// Small staged battles, made of the battle's own pictures, that illustrate the tips and the help.
///
/// A place is a column and a row of the stage, from the top left; whole numbers are the middles of cells. Whatever
/// takes a place comes pinned to it. Headings are degrees anticlockwise from the right.
namespace redoubt::Diorama {

inline constexpr int columns = 10, rows = 5;
inline constexpr float cellSize = 128;
inline constexpr Vec2 size{columns * cellSize, rows* cellSize};

/// '#' is road, 'a' to 'c' are obstacles, and anything else is open ground.
using Plan = std::array<std::string_view, rows>;

View Ground(MapTileTheme theme, const Plan& plan);

/// From the middle of the stage, in reference pixels.
Vec2 Offset(Vec2 place);
View At(Vec2 place, const View& view);
/// A sprite at its own size.
View Prop(Vec2 place, const std::string& spriteKey, float scale = 1);
View Scaled(const View& view, float scale);

/// `kind` is a letter of a `Plan`.
View Obstacle(Vec2 place, MapTileTheme theme, char kind);
View Turret(Vec2 place, ObjectIndex turret, float heading = 90);
/// A gun that keeps shooting at a place.
View Firing(Vec2 place, ObjectIndex gun, Vec2 target);
/// An aircraft comes with its shadow.
View Enemy(Vec2 place, ObjectIndex enemy, float heading = 0);
/// The same enemy over and over, from one place to another. `phase` is the share of the way at which it starts.
View Marching(ObjectIndex enemy, Vec2 from, Vec2 to, float seconds, float phase = 0);
View Ability(Vec2 place, ObjectIndex ability);
View Explosion(Vec2 place, float scale = 1.4f);

/// The radius is in cells.
View Range(Vec2 place, float radius, Color color = Color::White());
View Airway(Vec2 from, Vec2 to, bool isLit);
/// The frame around a cell that can be chosen.
View Marked(Vec2 place);
View Hand(Vec2 place);
/// An icon and a label in a capsule.
View Callout(Vec2 place, const std::string& icon, const View& label);
/// A round button of a tile popup.
View Option(const std::string& icon, const std::string& socket = "ui/hud/socket");

}  // namespace redoubt::Diorama
