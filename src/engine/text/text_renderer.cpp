/*
 * Keeps one layout, dropped when text or format changes and made again at the next draw.
 */
#include "engine/text/text_renderer.h"

namespace redoubt {

void TextRenderer::SetText(std::string value) {
    if (value != text) layout.reset();
    text = std::move(value);
}

void TextRenderer::SetFormat(const TextFormat& value) {
    if (value != format) layout.reset();
    format = value;
}

void TextRenderer::Draw(DrawList& list) {
    if (!layout) {
        TextFormat aboutTheNode = format;
        aboutTheNode.wrap = false;
        aboutTheNode.minSize = 0;
        // In a box of no size, centred text 2 units wide reaches from -1 to 1.
        layout.emplace(text, aboutTheNode, Vec2{0, 0});
    }
    layout->Draw(list, {}, paint);
}

}  // namespace redoubt
