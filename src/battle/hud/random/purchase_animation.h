#pragma once

// What the player sees of an ability that the random mode buys by itself.

#include <functional>

#include "config/enums/abilities.h"
#include "engine/core/task.h"
#include "framework/view/view.h"

namespace redoubt {

class Image;
class Text;

/// The price, which rises in real time until the next purchase puts it back or it is stopped.
class AnimSubCurrencyPresenter : public Component {
public:
    View Build();
    void RunAnim(int cost);
    void StopAnim();

private:
    void Update() override;

    Ref<RectTransform> tranformCost;
    Ref<Text> txtCost;
};

/// The item, which grows as it jumps to the ability bar. Whichever of its animations ends first ends the item.
class ItemAbilityAnimPresenter : public Component {
public:
    View Build();

    /// `pointMove` is on the screen. The callback runs once, as the item is destroyed.
    void SetData(AbilityIndex abilityType, int amount, Vec2 pointMove, std::function<void()> callback);
    void RunAnimScale();
    void RunAnimMove();
    /// Ends the item after a moment, wherever it is.
    Task<> Appear();

private:
    void Start() override { RunAnimMove(); }
    Task<> FinishAfterFrames(int frames);
    void Finish();

    Ref<Image> iconAbiliy;
    Ref<Text> txtAmount;
    Ref<Node> animTrail;
    Vec2 target;
    std::function<void()> onArrival;
};

}  // namespace redoubt
