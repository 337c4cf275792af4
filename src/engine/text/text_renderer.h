#pragma once

#include <optional>
#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace redoubt {

/// Unwrapped text in the world, aligned about its node. The format's size is in world units.
class TextRenderer : public Renderer {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    void SetFormat(const TextFormat& value);

    void Draw(DrawList& list) override;

    TextPaint paint;

private:
    std::string text;
    TextFormat format{.size = 0.3f};
    std::optional<TextLayout> layout;
};

}  // namespace redoubt
