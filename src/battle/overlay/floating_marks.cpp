/*
 * Plays two short marks, the reward that rises from a wreck and the sign of a critical hit. Each
 * runs its animation once and then hands its own node back through the presenter. Both kill their
 * tweens when disabled, or an animation cut short could still finish and give back a widget that
 * somebody else is using.
 */
#include "battle/overlay/floating_marks.h"

#include "battle/hud/battle_currency.h"
#include "battle/overlay/info_object_presenter.h"
#include "battle/overlay/overlay_parts.h"
#include "engine/core/numbers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "engine/tween/tween.h"
#include "widgets/kit/theme.h"

namespace redoubt {

void RewardDestroy::Build(Node& node) {
    auto& reward = node.Add<RewardDestroy>();
    constexpr float aboveTheBlast = 0.42f;
    reward.icon = AddOverlaySprite(node, "ui/icon/coin", OverlayOrder::Rewards, {-0.2f, aboveTheBlast});
    reward.icon->size = {0.38f, 0.38f};
    reward.txtReward = AddOverlayText(node, OverlayOrder::Rewards, {0, aboveTheBlast});
    reward.txtReward->SetFormat({.size = 0.33f, .align = TextAlign::Left});
    reward.txtReward->paint.color = Theme::gold;
}

void RewardDestroy::SetData(Vec2 pos, float reward) {
    constexpr float rise = 0.2f, opaqueShare = 0.3f;
    // Chosen at each use and not in Build, since a pooled widget outlives a single reward.
    icon->sprite = BattleCurrencySprite();
    txtReward->SetText(ShortestText(reward));
    // Takes plain linear time and eases the rise and the fade separately, which is why the tween
    // itself is linear. At t = 0.65 the fade is halfway through its own span: (0.65 - 0.3) / 0.7 =
    // 0.5.
    const auto show = [this, pos](float t) {
        GetNode().SetPosition(pos + Vec2{0, rise * Eased(Ease::Default, t)});
        // It stays opaque for the first share of its time and then fades at the pace of any other tween.
        const float faded = t <= opaqueShare ? 0 : Eased(Ease::Default, (t - opaqueShare) / (1 - opaqueShare));
        icon->color.a = txtReward->paint.tint.a = 1 - faded;
    };
    // Sets the first frame at once, so the widget does not appear where its last use left it,
    // fully faded.
    show(0);
    Tween(*this, duration, show).SetEase(Ease::Linear).OnComplete([this] {
        InfoObjectPresenter::instance->DespawnUI(GetNode());
    });
}

void RewardDestroy::OnDisable() {
    KillTweens(*this);
}

void Critical::Build(Node& node) {
    node.Add<Critical>().img = AddOverlaySprite(node, "battle/mark/critical", OverlayOrder::Marks).GetNode();
}

void Critical::OnSpawn() {
    // The last run left the picture at scale 1.05 and 0.1 up, so both are put back before it plays
    // again.
    img->SetLocalScale(0);
    img->SetLocalPosition({});
    Sequence(*this)
        .Append(TweenScale(*img, 1.05f, 0.1f))
        .Append(TweenLocalMove(*img, {0, 0.1f}, 0.5f).SetEase(Ease::OutBack))
        .OnComplete([this] { InfoObjectPresenter::instance->DespawnUI(GetNode()); });
}

void Critical::OnDisable() {
    KillTweens(*this);
}

}  // namespace redoubt
