/*
 * Shows a level on a row of five stars, either by swapping their pictures or by tinting a single
 * one.
 */
#include "menu/upgrades/level_stars.h"

#include <array>

#include "widgets/kit.h"

namespace redoubt {
namespace {

constexpr int starCount = 5;

/// A star lights once its level is reached, and lights again, red, for each level past the fifth.
enum Shine { unlit, lit, litAgain };

// Indexed by Shine, as is the table of tints, so the order must match the enum.
constexpr std::array<const char*, 3> pictureByShine{"ui/icon/star_empty", "ui/icon/star", "ui/icon/star_red"};
constexpr std::array<Color, 3> tintByShine{Color::Black(), Color::White(), Color{1, 0, 0, 1}};

// Stars count from 0. At level 7, stars 0 and 1 are below 7 - 5 and light again, and 2 to 4 are
// lit. The higher test comes first because those stars would pass the second one too.
Shine ShineOf(int star, int level) {
    if (star < level - starCount) return litAgain;
    return star < level ? lit : unlit;
}

}  // namespace

View LevelStars::Build() {
    return Row(Gap::None, Repeat(starCount, [this](int) { return Icon(pictureByShine[unlit], size).BIND(stars); }))
        .Centered();
}

void LevelStars::SetLevel(int level) {
    for (int star = 0; star < starCount; ++star) {
        stars[star]->SetSprite(Sprite(pictureByShine[ShineOf(star, level)]));
        // Clears a tint that SetTints may have left.
        stars[star]->color = Color::White();
    }
}

void LevelStars::SetTints(int level) {
    for (int star = 0; star < starCount; ++star) {
        stars[star]->SetSprite(Sprite(pictureByShine[lit]));
        stars[star]->color = tintByShine[ShineOf(star, level)];
    }
}

}  // namespace redoubt
