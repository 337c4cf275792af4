#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphics/graphic.h"

namespace redoubt {

/// What labels that are drawn alike share.
struct FontMaterial {
    Color underlayColor;
};

/// A label. It asks for the width of its longest line, and for the height that it needs at the width that it gets.
/// It is shaped again only when its text, format or size changes. The pointer passes through it.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, TextFormat format = {}) : text(std::move(text)), format(format) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    const TextFormat& Format() const { return format; }
    /// For changing it: `label.EditFormat().align = TextAlign::Left`.
    TextFormat& EditFormat();

    /// The text as it stands in the rectangle.
    const TextLayout& Shaped() const;
    /// Whether it is larger than its rectangle, although shrunk as far as it may.
    bool Overflows() const { return Shaped().Overflows(); }

    void Draw(DrawList& list, const Paint& inherited) override;
    bool HasContentSize() const override { return true; }
    Extent ContentWidth() override;
    Extent ContentHeight(float width) override;

    /// As in `TextPaint`.
    Color outlineColor = TextPaint{}.outlineColor;
    float outlineWidth = TextPaint{}.outlineWidth;
    float underlayOffset = TextPaint{}.underlayOffset;
    /// With none, the underlay takes the outline's colour.
    std::shared_ptr<const FontMaterial> fontMaterial;

private:
    void Invalidate();
    Vec2 SizeAt(float width) const;
    Vec2 NaturalSize();
    float LeastScale() const;

    std::string text;
    TextFormat format;
    std::optional<Vec2> naturalSize;
    /// The last width that it was wrapped to, and the height that this gave.
    std::optional<Vec2> wrappedSize;
    mutable std::optional<TextLayout> shaped;
    mutable Vec2 shapedBox;
};

}  // namespace redoubt
