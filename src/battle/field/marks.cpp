/*
 * Gives the highlight squares and the X their look and builds their nodes. The nodes come from a
 * pool and return to it, so SetData and Appear have to reset whatever an earlier use has changed.
 */
#include "battle/field/marks.h"

#include "battle/combat/sorting_layers.h"
#include "battle/combat/template_parts.h"
#include "battle/field/other_object_manager.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace redoubt {

void Hightlight::SetData(int size, Vec2i cell, bool isYellow, bool isFill) {
    posArray = cell;
    spriteRenderer.size = Vec2(Vec2i{size, size});
    // Fill wins: isYellow has no effect when isFill is set.
    spriteRenderer.sprite = isFill ? spYellowFill : isYellow ? spYellow : spBlue;
}

void Xicon::Appear() {
    spriteRenderer.color = Color::White();
    cooldownWait.Restart();
    cooldownHide.Restart();
}

// The fade's timer stands still until the wait is over, so with 2 seconds each the X goes after
// about 4. Appear restarts both, even in mid-fade.
void Xicon::Update() {
    if (cooldownWait.IsFinished()) {
        if (cooldownHide.IsFinished()) OtherObjectManager::instance->DespawnXicon();
        spriteRenderer.color.a = static_cast<float>(1 - cooldownHide.Progress());
        cooldownHide.ReduceCooldown(Time::DeltaTime());
    }
    cooldownWait.ReduceCooldown(Time::DeltaTime());
}

void BuildHighlight(Node& node) {
    auto& square = node.Add<SpriteRenderer>(Sprite(), SortingLayerGame::Vfx);
    node.Add<Hightlight>(square);
    const Color full = Color::White();
    // The first and last keys are equal, so the pulse repeats without a jump.
    AddLoop(node, 1.1F, {ColorTrack(square, {{0, full}, {0.5F, full.WithAlpha(0.6F)}, {1, full}})});
}

void BuildXicon(Node& node) {
    node.Add<Xicon>(node.Add<SpriteRenderer>(Sprite("battle/mark/x"), SortingLayerGame::Vfx_above_overlay_base));
}

}  // namespace redoubt
