/*
 * Builds and drives three small widgets that stand at a turret in the world: a hero mark, a bar
 * for its remaining life and a read-out for developers. Each static Build fills the references
 * that the other methods use without a check, so it has to run first. The widgets go back to
 * InfoObjectPresenter and are used again, so the spawn methods undo what the last use left behind.
 */
#include "battle/overlay/turret_widgets.h"

#include "battle/hud/ui_gameplay_view.h"
#include "battle/modes/game_play_manager.h"
#include "battle/overlay/info_object_presenter.h"
#include "battle/overlay/overlay_parts.h"
#include "engine/core/numbers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "engine/tween/tween.h"
#include "widgets/kit/theme.h"

namespace redoubt {
namespace {

constexpr Vec2 lifeBarOffset{0, 0.46f};

}  // namespace

void IconBuffHero::Build(Node& node) {
    node.Add<IconBuffHero>().img = AddOverlaySprite(node, "battle/mark/hero", OverlayOrder::Marks, {-0.32f, 0.32f});
}

void IconBuffHero::OnSpawn() {
    // An earlier use may have ended in a fade, which leaves the alpha at 0.
    img->color = Color::White();
    img->GetNode().SetLocalScale(1);
}

void IconBuffHero::Despawn(bool withEffect) {
    const auto giveBack = [this] { InfoObjectPresenter::instance->DespawnUI(GetNode()); };
    if (!withEffect) return giveBack();
    // The mark is given back only when the fade has ended, so it stays in use for another 0.2
    // seconds.
    TweenField(*this, img->color.a, 0, durationHide).OnComplete(giveBack);
}

void IconBuffHero::OnDisable() {
    // Stops a fade that is still running, so that it cannot carry on into the widget's next use.
    KillTweens(*this);
}

void TimeLifeTurret::Build(Node& node) {
    WorldBar& bar = AddOverlayBar(node, lifeBarOffset, 0.8f);
    bar.color = Theme::accent;
    node.Add<TimeLifeTurret>().slider = bar;
}

void TimeLifeTurret::OnSpawn(Vec2i cell) {
    Node& bar = slider->GetNode();
    // The last turret may have had its bar moved clear of the HUD or hidden, so both are reset
    // before the row is looked at.
    bar.SetLocalPosition(lifeBarOffset);
    bar.SetActive(true);
    if (cell.y > 1) return;

    constexpr float gap = 0.01f;
    // The HUD is asked about the bar's half size, 0.4 by 0.075 for a bar 0.8 wide. An unchanged
    // answer means that the bar may stay; otherwise it goes to the answer, less a gap of 0.01.
    const Vec2 clear = UIGameplayView::instance->GetPosWithLayoutInfo(bar.Position(), slider->Size() / 2);
    if (clear != bar.Position()) bar.SetPosition(clear - Vec2{0, gap});
}

void TimeLifeTurret::UpdateProgress(float value) {
    slider->value = value;
}

void TimeLifeTurret::SetActive(bool show) {
    slider->SetActive(show);
}

void TextCooldownFire::Build(Node& node) {
    auto& readOut = node.Add<TextCooldownFire>();
    Node& timers = node.AddChild("timers");
    readOut.timers = timers;
    readOut.slider = AddOverlayBar(timers, {0, -0.42f}, 0.8f);
    readOut.txtCooldown = AddReadOut(timers, {0, -0.24f});
    readOut.txtCooldownHero = AddReadOut(timers, {0, 0.2f});
    readOut.txtCooldownChangeTower = AddReadOut(timers, {0, 0.38f});
    // AddReadOut hides what it makes. The timers are shown and hidden together through their
    // parent, so each child must itself be active.
    for (Node* timer : timers.Children()) timer->SetActive(true);
    readOut.txtRadiusCollider = AddReadOut(node, {});
    readOut.objCollider = AddColliderCircle(node);
}

void TextCooldownFire::Start() {
    Subscribe(GamePlayManager::instance->isEnableDisplayCooldownFire, [this](bool show) { timers->SetActive(show); });
    Subscribe(GamePlayManager::instance->isEnableCollider, [this](bool show) {
        objCollider->SetActive(show);
        txtRadiusCollider->SetActive(show);
    });
}

void TextCooldownFire::SetData(Vec2 posTarget, float radius) {
    GetNode().SetPosition(posTarget);
    // The circle is one tile across at scale 1, so `radius` acts as a diameter: 0.6 draws a circle
    // 0.6 wide, and the text says "r: 0.3".
    objCollider->SetLocalScale(radius);
    txtRadiusCollider->SetText("r: " + ShortestText(radius / 2));
    timers->SetActive(false);
}

void TextCooldownFire::SetText(double value, double max) {
    txtCooldown->SetText(ShortestText(RoundHalfEven(value, 3)));
    // The bar takes a fraction, so 0.5 left of 2 fills a quarter of it.
    slider->value = static_cast<float>(value / max);
}

void TextCooldownFire::SetTextHero(double value) {
    txtCooldownHero->SetText("hero: " + ShortestText(RoundHalfEven(value, 1)));
}

void TextCooldownFire::SetTextChangeTower(double value) {
    txtCooldownChangeTower->SetText("tower: " + ShortestText(RoundHalfEven(value, 1)));
}

void TextCooldownFire::DestroyCooldown() {
    InfoObjectPresenter::instance->DespawnUI(GetNode());
}

}  // namespace redoubt
