#pragma once

#include <functional>

#include "engine/core/composite_format.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"

namespace redoubt::StaticUtils {

/// These two jump to the start at once, and then animate to the end over so many seconds.
Tween ScaleSceneObject(Node& target, float startScale, float endScale, float timeScale, Ease ease,
                       std::function<void()> doneCallback = {});
Tween MoveUIObject(RectTransform& target, Vec2 startPos, Vec2 endPos, float timeMove, Ease ease,
                   std::function<void()> doneCallback = {});

/// Each keeps a widget in step with an observable or a stream, for as long as the caller keeps the subscription.
Subscription SubscribeToFillAmount(const auto& observable, Ref<Image> image) {
    return observable.Subscribe([image](float amount) {
        if (image) image->fillAmount = amount;
    });
}

template <class Source>
Subscription SubscribeToText(const Source& observable, Ref<Text> text) {
    return observable.Subscribe([text](const typename Source::Value& value) {
        if (text) text->SetText(FormatArg(value).ToString());
    });
}

Subscription SubscribeToActive(const auto& observable, Ref<Node> sceneObject) {
    return observable.Subscribe([sceneObject](bool active) {
        if (sceneObject) sceneObject->SetActive(active);
    });
}

}  // namespace redoubt::StaticUtils
