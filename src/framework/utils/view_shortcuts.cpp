#include "framework/utils/view_shortcuts.h"

#include "engine/ui/ui_tweens.h"

namespace redoubt::StaticUtils {

Tween ScaleSceneObject(Node& target, float startScale, float endScale, float timeScale, Ease ease,
                       std::function<void()> doneCallback) {
    target.SetLocalScale(startScale);
    return TweenScale(target, endScale, timeScale).SetEase(ease).OnComplete(std::move(doneCallback));
}

Tween MoveUIObject(RectTransform& target, Vec2 startPos, Vec2 endPos, float timeMove, Ease ease,
                   std::function<void()> doneCallback) {
    target.SetAnchoredPosition(startPos);
    return TweenAnchoredPosition(target, endPos, timeMove).SetEase(ease).OnComplete(std::move(doneCallback));
}

}  // namespace redoubt::StaticUtils
