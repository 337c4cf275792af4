#include "tutorial/overlay/arrow_tutorial.h"

#include "engine/tween/tween.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

/// The tip keeps this far off, so as not to hide what it points at.
constexpr float nearest = 36, farthest = 58;

View BobbingArrow() {
    return View().Add(Icon("ui/picture/arrow", 112).Pin(Anchor::Bottom, {0, nearest}).Then([](Node& node) {
        TweenLocalMove(node, {0, farthest}, 0.4f).SetEase(Ease::InOutSine).SetLoops(Tween::forever, LoopType::Yoyo);
    }));
}

}  // namespace

View ArrowTutorial::Build() {
    return View()
        .Size(0)
        .Pin(Anchor::Center)
        .Untouchable()
        .Add(BobbingArrow().Rotated(180).BIND(arrowUp).Hidden(), BobbingArrow().BIND(arrowDown));
}

void ArrowTutorial::SetData(Vec2 point) {
    SetActive(true);
    GetNode().SetPosition(point);
}

void ArrowTutorial::SetDirection(bool isUp) {
    arrowUp->SetActive(isUp);
    arrowDown->SetActive(!isUp);
}

}  // namespace redoubt
