/*
 * Fakes height by scaling the aircraft's picture and shifting its shadow each frame.
 */
#include "battle/enemies/altitude.h"

#include <algorithm>
#include <cmath>

#include "battle/enemies/enemy_object.h"
#include "config/tables/enemy_config.h"

namespace redoubt {
namespace {

constexpr float descentTiles = 1.3f;
/// Away from the light.
constexpr Vec2 highShadow{0.2f, -0.32f};
constexpr Vec2 groundShadow{0.03f, -0.05f};

}  // namespace

void Altitude::LateUpdate() {
    // Full height holds down to 1.3 tiles from the base. At 0.65 `height` is 0.5, and a
    // `groundScale` of 0.6 gives a picture scale of 0.8.
    const float height = std::min(aircraft.rangeWithMainBase / descentTiles, 1.f);
    const Vec2 fullSize{aircraft.objCfg->size_image_x, aircraft.objCfg->size_image_y};
    aircraft.img->SetLocalScale(fullSize * std::lerp(groundScale, 1.f, height));
    shadow.SetPosition(aircraft.Position() + Lerp(groundShadow, highShadow, height));
}

}  // namespace redoubt
