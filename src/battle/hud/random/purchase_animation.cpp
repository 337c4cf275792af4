/*
 * Two short effects for a purchase: a price label that drifts upwards, and an item icon that jumps
 * to a target and reports its arrival. The label is reused, and each run puts it back at its
 * starting point. The item serves once: SetData must come before Start, which reads the target.
 * Growth and jump then run side by side towards the same ending, which destroys the node.
 */
#include "battle/hud/random/purchase_animation.h"

#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "framework/assets/asset_manager.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

constexpr Vec2 posFirstTxtCost{60, -4};
/// Reference pixels a second.
constexpr float speedAnim = 50;

// Shorter than durationScale, so the jump normally ends the item: 0.9 seconds against 1 second and
// two frames. If it were made longer than that, the growth would destroy the item in mid-air.
constexpr float duration = 0.9f;
constexpr float durationScale = 1;
constexpr float durationAppear = 0.001f;
constexpr int numJumps = 1;
/// It starts and ends at the top of the screen, so it swings downwards.
constexpr float jumpPower = -220;

}  // namespace

View AnimSubCurrencyPresenter::Build() {
    const View cost = Value({}, TextStyle::Heading).Tint(Theme::bad).BIND(txtCost).BIND(tranformCost);
    return View().Size(0).Untouchable().Add(cost.Pin(Anchor::Center));
}

void AnimSubCurrencyPresenter::RunAnim(int cost) {
    txtCost->SetText(CompositeFormat("-{0}", cost));
    tranformCost->SetAnchoredPosition(posFirstTxtCost);
    GetNode().SetActive(true);
}

void AnimSubCurrencyPresenter::StopAnim() {
    GetNode().SetActive(false);
}

void AnimSubCurrencyPresenter::Update() {
    tranformCost->SetAnchoredPosition(tranformCost->AnchoredPosition() + Vec2{0, Time::DeltaTime() * speedAnim});
}

View ItemAbilityAnimPresenter::Build() {
    return View()
        .Size(104)
        .Pin(Anchor::Center)
        .Untouchable()
        .Add(Rays(220, Theme::accent).BIND(animTrail), Picture().BIND(iconAbiliy),
             Value().BIND(txtAmount).Pin(Anchor::BottomRight, {12, -8}));
}

void ItemAbilityAnimPresenter::SetData(AbilityIndex abilityType, int amount, Vec2 pointMove,
                                       std::function<void()> callback) {
    target = pointMove;
    onArrival = std::move(callback);
    animTrail->SetActive(false);
    txtAmount->SetText(CompositeFormat("+{0}", amount));
    iconAbiliy->SetSprite(AssetManager::LoadAbilityIcon(EnumName(abilityType)));
    RunAnimScale();
}

void ItemAbilityAnimPresenter::RunAnimScale() {
    GetNode().SetLocalScale(0);
    TweenScale(GetNode(), 1, durationScale).SetEase(Ease::OutElastic).OnComplete([this] {
        FinishAfterFrames(2).Forget();
    });
}

void ItemAbilityAnimPresenter::RunAnimMove() {
    animTrail->SetActive(true);
    // The target is in screen pixels but jumpPower is not, hence the factor: at a scale of 1.5 the
    // dip is 330 screen pixels.
    TweenJump(GetNode(), target, jumpPower * Canvas::ScaleFactor(), numJumps, duration)
        .SetEase(Ease::InOutSine)
        .OnComplete([this] { Finish(); });
}

Task<> ItemAbilityAnimPresenter::Appear() {
    co_await Delay(durationAppear);
    Finish();
}

Task<> ItemAbilityAnimPresenter::FinishAfterFrames(int frames) {
    co_await DelayFrames(frames);
    Finish();
}

void ItemAbilityAnimPresenter::Finish() {
    // onArrival is emptied before the call, so another ending that comes later finds nothing to
    // run.
    if (const auto callback = std::exchange(onArrival, {})) callback();
    GetNode().Destroy();
}

}  // namespace redoubt
