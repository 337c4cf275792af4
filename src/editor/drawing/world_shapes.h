#pragma once

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"

// Small things for the editor to put on a map, each on a new child of `parent`.

namespace redoubt {

SpriteRenderer& AddWorldSprite(Node& parent, Sprite sprite, Rect area, int order, Color color = {});
TextRenderer& AddWorldLabel(Node& parent, std::string text, Vec2 position, Color color = {});
/// Along a row or a column.
void DrawLine(Node& parent, Vec2 from, Vec2 to, float lineWidth, int order, Color color);

}  // namespace redoubt
