#pragma once

#include "engine/tween/tween.h"

namespace redoubt {

class CanvasGroup;
class Graphic;
class RectTransform;

/// Each ends with the component that it changes, which is also what `KillTweens` takes.
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 position, float duration);
Tween TweenColor(Graphic& graphic, Color color, float duration);
Tween TweenAlpha(Graphic& graphic, float alpha, float duration);
Tween TweenAlpha(CanvasGroup& group, float alpha, float duration);

}  // namespace redoubt
