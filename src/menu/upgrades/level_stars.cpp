#include "menu/upgrades/level_stars.h"

#include "widgets/kit.h"

namespace redoubt {
namespace {

constexpr int starCount = 5;
constexpr const char* sprStarGray = "ui/icon/star_empty";
constexpr const char* sprStarYellow = "ui/icon/star";
constexpr const char* sprStarRed = "ui/icon/star_red";

}  // namespace

View LevelStars::Build() {
    return Row(Gap::None, Repeat(starCount, [this](int) { return Icon(sprStarGray, size).BIND(stars); })).Centered();
}

void LevelStars::SetLevel(int level) {
    for (int star = 0; star < starCount; ++star) {
        const char* lit = star < level - starCount ? sprStarRed : sprStarYellow;
        stars[star]->SetSprite(Sprite(star < level ? lit : sprStarGray));
        stars[star]->color = Color::White();
    }
}

void LevelStars::SetTints(int level) {
    for (int star = 0; star < starCount; ++star) {
        const Color lit = star < level - starCount ? Color{1, 0, 0, 1} : Color::White();
        stars[star]->SetSprite(Sprite(sprStarYellow));
        stars[star]->color = star < level ? lit : Color{0, 0, 0, 1};
    }
}

}  // namespace redoubt
