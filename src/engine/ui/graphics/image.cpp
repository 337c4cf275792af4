/*
 * Draws a sprite in its node's rectangle, whole or partly filled, and tells layouts what size it
 * would like. Draw leaves early when there is nothing to see, then chooses between the whole
 * picture, a round fill and a straight one. Fill, scroll and pixel scale are read at each Draw,
 * while a new mode or sprite size also invalidates the layout.
 */
#include "engine/ui/graphics/image.h"

#include "engine/render/draw_list.h"

namespace redoubt {
namespace {

/// Where a ray from the middle of the unit square leaves it, `degrees` anticlockwise from the top.
Vec2 RimPoint(float degrees) {
    const Vec2 direction = Direction(90 + degrees);
    // Dividing by the larger component carries the ray to the edge: 45 degrees has the direction
    // (-0.71, 0.71) and ends in the corner (0, 1).
    return Anchor::Center + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

/// In fractions from the bottom left.
Rect FilledPart(FillMethod method, float amount) {
    switch (method) {
        case FillMethod::RightToLeft: return {{1 - amount, 0}, {1, 1}};
        case FillMethod::BottomToTop: return {{0, 0}, {1, amount}};
        case FillMethod::TopToBottom: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

}  // namespace

Image::Image(Sprite sprite, ImageMode mode) : Graphic(true), sprite(std::move(sprite)), mode(mode) {}

Image::Image(Color solid) : Image(Sprite::White()) {
    color = solid;
}

void Image::SetSprite(Sprite value) {
    if (value.Size() != sprite.Size()) GetRect().InvalidateLayout();
    sprite = std::move(value);
}

void Image::SetMode(ImageMode value) {
    mode = value;
    GetRect().InvalidateLayout();
}

bool Image::HasContentSize() const {
    if (!sprite || sprite == Sprite::White()) return false;
    return mode == ImageMode::KeepAspect || (mode == ImageMode::Stretch && !sprite.IsSliced());
}

Extent Image::ContentHeight(float width) {
    // It follows a fixed width, and one that is too narrow; more room than it needs does not enlarge it.
    const float scale = width / sprite.Size().x;
    // A sprite of 200 by 100 asks for a height of 50 at width 100. At width 400 it asks for 100,
    // or for 200 if that width is fixed.
    return {0, sprite.Size().y * (GetRect().Item().width ? scale : std::min(scale, 1.f))};
}

Extent Image::ContentWidth() {
    // A fixed height sets the scale: at a height of 50, a sprite of 200 by 100 asks for a width of
    // 100.
    const float height = GetRect().Item().height.value_or(sprite.Size().y);
    return {0, sprite.Size().x * height / sprite.Size().y};
}

void Image::Draw(DrawList& list, const Paint& inherited) {
    const Paint paint = PaintOver(inherited);
    // The sprite is checked before PictureRect, which may divide by its size.
    if (!sprite || paint.tint.a <= 0 || fillAmount <= 0 || GetRect().LocalRect().IsEmpty()) return;
    const Rect rect = PictureRect();
    if (!list.IsVisible(rect)) return;

    if (fillAmount >= 1) {
        DrawWhole(list, rect, paint);
    } else if (fillMethod == FillMethod::Clockwise || fillMethod == FillMethod::Anticlockwise) {
        DrawRoundFill(list, rect, paint);
    } else {
        DrawStraightFill(list, rect, paint);
    }
}

Rect Image::PictureRect() const {
    const Rect rect = GetRect().LocalRect();
    if (mode != ImageMode::KeepAspect) return rect;
    const Vec2 scale = rect.Size() / sprite.Size();
    // The smaller scale lets both sides fit: 200 by 100 in a square of 100 becomes 100 by 50,
    // centred.
    return Rect::Around(rect.Center(), sprite.Size() * std::min(scale.x, scale.y));
}

void Image::DrawWhole(DrawList& list, Rect rect, const Paint& paint) const {
    const Vec2 scale = rect.Size() / sprite.Size();
    if (mode == ImageMode::Tiled) {
        // The repeats along each side: 300 across a sprite of 100 at a pixelScale of 1.5 makes
        // two.
        list.DrawTiled(sprite, rect, scale / pixelScale, uvScroll, paint);
    } else if (uvScroll != Vec2{}) {
        // A single tile that wraps round. This comes before cropping and slicing, so neither
        // applies while the picture is scrolled.
        list.DrawTiled(sprite, rect, {1, 1}, uvScroll, paint);
    } else if (mode == ImageMode::Crop) {
        // Shows the middle part that has the rectangle's proportions: for 200 by 100 in a square,
        // half the width and all the height.
        list.DrawPart(sprite, rect, Rect::Around(Anchor::Center, scale / std::max(scale.x, scale.y)), paint);
    } else if (mode == ImageMode::Stretch && sprite.IsSliced()) {
        list.DrawSliced(sprite, rect, pixelScale, paint);
    } else {
        list.Draw(sprite, rect, paint);
    }
}

void Image::DrawStraightFill(DrawList& list, Rect rect, const Paint& paint) const {
    const Rect part = FilledPart(fillMethod, fillAmount);
    const Rect filled{rect.min + rect.Size() * part.min, rect.min + rect.Size() * part.max};
    const bool isPlain =
        !sprite.IsSliced() && uvScroll == Vec2{} && mode != ImageMode::Tiled && mode != ImageMode::Crop;
    // The same fraction can be cut from picture and rectangle only if one maps evenly onto the
    // other. Otherwise the whole is drawn under a clip, so that borders and tiles stay put as the
    // fill grows.
    if (isPlain) {
        list.DrawPart(sprite, filled, part, paint);
        return;
    }
    list.PushClip(filled);
    DrawWhole(list, rect, paint);
    list.PopClip();
}

void Image::DrawRoundFill(DrawList& list, Rect rect, const Paint& paint) const {
    constexpr float eighth = 45;
    const float sweep = 360 * fillAmount;
    const float sense = fillMethod == FillMethod::Clockwise ? -1 : 1;
    const auto corner = [&](Vec2 uv) { return MeshVertex{rect.min + rect.Size() * uv, uv}; };
    // The square's corners lie at odd multiples of 45 degrees, so with these steps no wedge spans
    // a corner and cuts it off. A fill of 0.3 sweeps 108 degrees in wedges of 45, 45 and 18.
    for (float from = 0; from < sweep; from += eighth) {
        const float to = std::min(from + eighth, sweep);
        const std::array wedge{corner(Anchor::Center), corner(RimPoint(sense * from)), corner(RimPoint(sense * to))};
        list.DrawTriangles(sprite, wedge, paint);
    }
}

}  // namespace redoubt
