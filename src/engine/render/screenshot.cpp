/*
 * Records a draw list, of the whole screen or of one sprite, and has the display's batcher draw it
 * to a bitmap.
 */
#include "engine/render/screenshot.h"

#include "engine/platform/display.h"
#include "engine/render/batcher.h"
#include "engine/render/scene_drawing.h"

namespace redoubt {

Bitmap TakeScreenshot() {
    DrawList list;
    const Color background = RecordScreen(list);
    return Display::Current().GetBatcher().DrawToBitmap(list, background);
}

Bitmap ReadPixels(const Sprite& sprite) {
    if (!sprite) return {};
    // Rounded up: 10.2 by 7 gives an 11 by 7 target, which the sprite is stretched to fill.
    DrawList list({int(std::ceil(sprite->size.x)), int(std::ceil(sprite->size.y))});
    list.Draw(sprite, {{}, Vec2(list.TargetSize())});
    return Display::Current().GetBatcher().DrawToBitmap(list, Color::Clear());
}

}  // namespace redoubt
