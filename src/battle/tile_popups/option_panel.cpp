/*
 * Lays out the ring, buttons and captions of a tile popup's options, and works out where their
 * panel may stand. OptionWheel spaces the options evenly on a circle, OptionButton gives each its
 * fixed size, and OptionCaption hangs a plate past the button's lower edge. KeepInView is
 * independent of these: it is plain arithmetic on world coordinates, which the popup repeats as
 * the camera moves.
 */
#include "battle/tile_popups/option_panel.h"

#include "widgets/kit.h"

namespace redoubt {
namespace {

constexpr float wheelRadius = 136;
constexpr float optionSize = 124;
constexpr float captionOverhang = 18;

}  // namespace

View OptionWheel(const Views& options) {
    const float step = 360.f / static_cast<float>(options.size());
    const auto placed = [&](int index) {
        // Five options make a step of 72 degrees, so they stand at 90, 18, -54, -126 and -198.
        return options[index].Pin(Anchor::Center, Direction(90 - step * static_cast<float>(index)) * wheelRadius);
    };
    constexpr float side = 2 * wheelRadius + optionSize;
    // The square is 2 * 136 + 124 = 396 wide; the extra 18 of height leaves room for the lowest
    // caption.
    return View()
        .Add(Picture("ui/hud/wheel").Pin(Anchor::Center), Repeat(static_cast<int>(options.size()), placed))
        .Size(side, side + captionOverhang);
}

View OptionButton(const Views& contents, const std::string& socket) {
    return Pressable(View().Background(socket).Add(contents)).Size(optionSize);
}

View OptionCaption(const View& caption) {
    return Stack(caption)
        .Padding({10, 0, 12, 3})
        .Background("ui/hud/badge")
        .Height(42)
        .MinSize(88, 0)
        .MaxWidth(170)
        .Pin(Anchor::Bottom, {0, -captionOverhang});
}

Vec2 KeepInView(Vec2 point, Vec2 halfSize, Rect view, SafeSpan safe) {
    const Vec2 center = view.Center();
    Vec2 placed = point;
    if (point.y < center.y) placed.y = std::max(point.y, view.min.y + halfSize.y);
    if (point.y > center.y) placed.y = std::min(point.y, view.max.y - halfSize.y);

    // The sides are told apart by the middle of the map.
    const float halfWidth = view.Width() / 2;
    // In a view from -10 to 10 with a full safe area and a half width of 2, a point at -9 passes
    // the test (10 < 11) and moves to -8, while one at -7 stays (10 > 9).
    if (point.x < 0 && std::abs(center.x - halfWidth * (1 - safe.min)) < std::abs(point.x - halfSize.x)) {
        placed.x = view.min.x + halfSize.x + (halfWidth + halfSize.x) * safe.min;
    } else if (point.x > 0 && std::abs(center.x + halfWidth * safe.max) < std::abs(point.x + halfSize.x)) {
        placed.x = view.max.x - halfSize.x - (halfWidth + 3 * halfSize.x) * (1 - safe.max);
    }
    return placed;
}

}  // namespace redoubt
