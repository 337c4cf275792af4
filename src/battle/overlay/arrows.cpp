/*
 * Drives two markers: a mark that pulses over an obstacle, and a pin that points from the view's
 * edge to a spawn point. The pin works out its place and turn again at each update, because the
 * camera may have moved, and goes back to the presenter once its cooldown ends. A new SetData
 * restarts that cooldown.
 */
#include "battle/overlay/arrows.h"

#include "battle/hud/ui_gameplay_view.h"
#include "battle/overlay/info_object_presenter.h"
#include "battle/overlay/overlay_parts.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {

void ArrowObstacle::Build(Node& node) {
    node.Add<ArrowObstacle>().objArrow = AddOverlaySprite(node, "battle/mark/target", OverlayOrder::Marks).GetNode();
}

void ArrowObstacle::Start() {
    TweenScale(*objArrow, 0.8f, duration).SetLoops(100, LoopType::Yoyo);
}

void ArrowPointSpawnEnemy::Build(Node& node) {
    auto& pointer = node.Add<ArrowPointSpawnEnemy>();
    pointer.img = node.AddChild("img");
    // The widget stands on the very edge of the view, so the picture hangs back from it.
    pointer.arrow =
        AddOverlaySprite(*pointer.img, "battle/mark/spawn_pin", OverlayOrder::Arrows, {0, -0.45f}).GetNode();
    SpriteRenderer& skull = AddOverlaySprite(*pointer.arrow, "ui/icon/enemy", OverlayOrder::Arrows, {0, -0.07f});
    skull.size = {0.36f, 0.36f};
    // Pin and skull are made with the same order, so the skull needs one more to lie on top.
    ++skull.sortingOrder;
    pointer.skull = skull.GetNode();
    TweenLocalMove(*pointer.arrow, {0, -0.62f}, 0.35f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::forever, LoopType::Yoyo);
}

void ArrowPointSpawnEnemy::Start() {
    Subscribe(Tutorial().isRuningTutorial(), [this](bool isRunning) { arrow->SetActive(!isRunning); });
}

void ArrowPointSpawnEnemy::SetData(Vec2 target) {
    cooldown.Restart();
    posTarget = target;
    SetPos();
}

void ArrowPointSpawnEnemy::Update() {
    SetPos();
    if (cooldown.IsFinished()) return InfoObjectPresenter::instance->DespawnArrowPointSpawnEnemy(*this);
    cooldown.ReduceCooldownDefaultForGameplay();
}

void ArrowPointSpawnEnemy::SetPos() {
    const Rect view = Camera::Main()->ViewRect();
    // In a view from (0, 0) to (10, 10) a target at (14, 3) is pulled to (10, 3); one inside the
    // view keeps its place.
    const Vec2 pos = UIGameplayView::instance->GetPosWithLayouts(Min(Max(posTarget, view.min), view.max), {});
    GetNode().SetPosition(pos);
    SetRotaion(pos);
}

void ArrowPointSpawnEnemy::SetRotaion(Vec2 pos) {
    constexpr float up = 90, samePoint = 1e-5f;
    const Vec2 offset = pos - Camera::Main()->GetNode().Position();
    // The picture points up when unturned, so an offset straight up, at 90 degrees, gives 0. At
    // the camera's own position there is no direction to take.
    img->SetRotation(Length(offset) <= samePoint ? 0 : AngleOf(offset) - up);
    // Has to follow the turn of img, which carries the skull round with it.
    skull->SetRotation(0);
}

}  // namespace redoubt
