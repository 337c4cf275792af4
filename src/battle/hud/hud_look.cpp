/*
 * Builds the HUD's panel and plays a short scale pulse.
 */
#include "battle/hud/hud_look.h"

#include "widgets/kit.h"

namespace redoubt {

View HudPlate(const View& content) {
    return Stack(content).Padding({Gap::Medium, 4, 26, 12}).Background("ui/kit/panel").Height(92);
}

void Bump(Node& node, float scale) {
    constexpr float eachWay = 0.075f;
    // A pulse cut short leaves the node enlarged, but the new one still ends at 1.
    KillTweens(node);
    Sequence(node).Append(TweenScale(node, scale, eachWay)).Append(TweenScale(node, 1, eachWay).SetEase(Ease::OutBack));
}

}  // namespace redoubt
