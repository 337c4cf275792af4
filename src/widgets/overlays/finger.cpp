/*
 * Draws a tapping hand with a ripple under it, in a right and a mirrored left version that share
 * one node of no size. Build makes both and hides the left one; SetData then moves the shared
 * node, and SetDirection swaps the hands.
 */
#include "widgets/overlays/finger.h"

#include "engine/tween/tween.h"
#include "widgets/kit/labels.h"

namespace redoubt {
namespace {

constexpr float tapSeconds = 1;

View TappingHand() {
    const View ripple = Icon("ui/picture/tap_ring", 128).Pin(Anchor::Center).Then([](Node& node) {
        const auto spread = [&node](float t) {
            node.SetLocalScale(t);
            // The ring fades slowly at first: halfway, at half its size, its alpha is still 0.75.
            node.Require<Image>().color.a = 1 - t * t;
        };
        Tween(node, tapSeconds, spread).SetLoops(Tween::forever);
    });
    const View hand = Picture("ui/picture/hand").Pin(Anchor::Center).Then([](Node& node) {
        RectOf(node).SetPivot(node.Require<Image>().GetSprite()->pivot);
        // Half the time out and half back, so the hand returns to the point just as a new ripple
        // starts.
        TweenLocalMove(node, Finger::tapStroke, tapSeconds / 2).SetLoops(Tween::forever, LoopType::Yoyo);
    });
    return View().Add(ripple, hand);
}

}  // namespace

View Finger::Build() {
    const View mirrored = TappingHand().Then([](Node& node) { node.SetLocalScale({-1, 1}); });
    return View()
        .Size(0)
        .Pin(Anchor::Center)
        .Untouchable()
        .Add(TappingHand().BIND(fingerRight), mirrored.BIND(fingerLeft).Hidden());
}

void Finger::SetData(Vec2 point) {
    GetNode().SetActive(true);
    GetNode().SetPosition(point);
}

void Finger::SetDirection(bool isLeft) {
    fingerLeft->SetActive(isLeft);
    fingerRight->SetActive(!isLeft);
}

}  // namespace redoubt
