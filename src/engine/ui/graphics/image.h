#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace redoubt {

enum class ImageMode {
    /// Over the whole rectangle; nine-sliced if the sprite has borders.
    Stretch,
    /// As large as fits, in its own proportions.
    KeepAspect,
    /// Over the whole rectangle in its own proportions, cropped.
    Crop,
    /// Repeated at its own size.
    Tiled,
};

/// The way in which a partly filled image grows. The round ones start at the top.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

/// A sprite, a camera's target or a plain colour. It catches the pointer unless `raycastTarget` is cleared.
/// With no sprite it draws nothing. Unless sliced, cropped or tiled, it asks for its sprite's size.
class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}, ImageMode mode = ImageMode::Stretch);
    explicit Image(Color solid);

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    ImageMode Mode() const { return mode; }
    void SetMode(ImageMode value);
    /// Fixes the rectangle's size at the sprite's.
    void SetNativeSize() { GetRect().SetSize(sprite.Size()); }

    void Draw(DrawList& list, const Paint& inherited) override;
    bool HasContentSize() const override;
    Extent ContentWidth() override;
    Extent ContentHeight(float width) override;

    /// How much of the picture shows, from 0 to 1.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::LeftToRight;
    /// Rolls the picture round within its rectangle, in whole pictures.
    Vec2 uvScroll;
    /// Scales the borders of a sliced sprite and the tiles of a tiled one.
    float pixelScale = 1;

private:
    Rect PictureRect() const;
    void DrawWhole(DrawList& list, Rect rect, const Paint& paint) const;
    void DrawStraightFill(DrawList& list, Rect rect, const Paint& paint) const;
    void DrawRoundFill(DrawList& list, Rect rect, const Paint& paint) const;

    Sprite sprite;
    ImageMode mode;
};

}  // namespace redoubt
