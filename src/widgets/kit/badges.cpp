/*
 * Builds the small ornaments of the interface: prices, counters, item tiles, stars, the lock and
 * the marks that pulse or turn. The free functions only compose views, while the components keep
 * references bound in `Build` and change those nodes later. Animations are tweens owned by a node
 * or component, and the stars and the lock kill their own before they take a new state.
 */
#include "widgets/kit/badges.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "player/controllers/currency_controller.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/kit/surfaces.h"

namespace redoubt {
namespace {

constexpr const char* shutPadlock = "ui/icon/lock";

class GoldAmount : public Component {
public:
    View Build() { return Counter("gold", Value({}, TextStyle::Heading).BIND(txtGold)); }

private:
    void Start() override {
        Subscribe(CurrencyController::GetCurrencyGoldRx(),
                  [this](const auto& gold) { txtGold->SetText(CompositeFormat("{0:N0}", gold)); });
    }

    Ref<Text> txtGold;
};

}  // namespace

View PriceTag(const std::string& icon, const View& amount, float iconSize) {
    return Row(Gap::Tiny, Icon(icon, iconSize), amount).Centered();
}

View Counter(const std::string& icon, const View& amount) {
    // The icon, and a button at the other end, stand proud of the capsule.
    const View capsule = Pill({}).Fill({Gap::Medium, 12, 0, 12});
    // The capsule comes first so that the icon and the amount are drawn over it. The minimum width
    // keeps a short amount from shrinking it.
    return Row(Gap::None, capsule, Icon(icon, 80), Stack(amount).Padding({Gap::Small, 0, 24, 4}).MinSize(170, 0))
        .Height(Theme::touchSize);
}

View GoldCounter() {
    return Make<GoldAmount>().Name("GoldCounter");
}

View ItemSlot(const View& picture, const View& amount, float size) {
    // The glow goes first, to lie behind the picture. At the default size of 150 the picture is
    // 114 across.
    const View glow = Picture("ui/kit/glow").Tint(Theme::accent.WithAlpha(0.4f)).Fill(Insets::All(Gap::Tiny));
    return Stack(glow, picture.Size(size * 0.76f), amount.Pin(Anchor::BottomRight, {size < 100 ? -4 : -Gap::Small, 10}))
        .Padding({0, 0, 0, 6})
        .Background("ui/kit/card")
        .Size(size);
}

View StarRow::Build() {
    // The lit star is a child laid over the empty one, so hiding it shows the empty one. `stars`
    // fills from first to last, the order in which the methods below count.
    const auto place = [this](int) {
        return Icon("star_empty", size).Add(Picture("ui/icon/star").BIND(stars).Hidden());
    };
    return Row(Gap::None, Repeat(count, place)).Centered();
}

// Resets the scale as well, since an interrupted `PopStars` may have left a star at zero. With 2
// earned of 3 the tests are 2 > 0, 1 > 0 and 0 > 0, so two light up. A negative number lights
// none, and one above the count lights all.
void StarRow::SetStars(int earned) {
    for (const auto& star : stars) {
        KillTweens(*star);
        star->SetLocalScale(1);
        star->SetActive(earned-- > 0);
    }
}

void StarRow::PopStars(int earned, float delay) {
    constexpr float popTime = 0.3f;
    SetStars(earned);
    for (const auto& star : stars) {
        // Earned stars come first, so the first dark one ends the run.
        if (!star->IsActive()) break;
        star->SetLocalScale(0);
        DelayedCall(*star, delay, [] { AudioController::PlaySound(AudioKey::star); });
        TweenScale(*star, 1, popTime).SetEase(Ease::OutBack).SetDelay(delay);
        // Each star starts as the one before it finishes: with no initial delay, three start at 0,
        // 0.3 and 0.6 seconds.
        delay += popTime;
    }
}

View ItemLockPresenter::Build() {
    return Stack(Icon(shutPadlock, 80).BIND(padlock))
        .Background("ui/kit/veil", Theme::dimmer.WithAlpha(0.6f))
        .Fill()
        .Untouchable();
}

void ItemLockPresenter::RunAnimUnlock(std::function<void()> callback) {
    onCallbackCompleteUnlock = std::move(callback);
    Node& lock = padlock->GetNode();
    CanvasGroup& veil = GetNode().Require<CanvasGroup>();
    // While t goes from 0 to 1 the sine makes three full swings and ends at zero, so the lock is
    // upright again when it springs open.
    const auto shake = [&lock](float t) { lock.SetLocalRotation(16 * std::sin(t * 6 * std::numbers::pi_v<float>)); };
    const auto spring = [this] {
        padlock->SetSprite(Sprite("ui/glyph/unlock"));
        AudioController::PlaySound(AudioKey::unlock);
    };
    // A new run replaces one still in progress, whose callback was overwritten above and will not
    // run.
    KillTweens(*this);
    // The fade is joined to the growth, so they run together after the shake: 0.35 and 0.35
    // seconds, 0.7 before the callback.
    Sequence(*this)
        .Append(Tween(lock, 0.35f, shake))
        .AppendCallback(spring)
        .Append(TweenScale(lock, 1.6f, 0.35f))
        .Join(TweenField(veil, veil.alpha, 0, 0.35f).SetEase(Ease::InQuad))
        .OnComplete([this] { TriggerCompleteUnlock(); });
}

void ItemLockPresenter::TriggerCompleteUnlock() {
    // Calls a copy, because the callback may itself call `StopUnlock` or `RunAnimUnlock`, which
    // replace the member while it would still be running.
    if (const auto callback = onCallbackCompleteUnlock) callback();
}

void ItemLockPresenter::StopUnlock() {
    KillTweens(*this);
    onCallbackCompleteUnlock = {};
    // Called by hand to restore the look, as the node itself stays enabled.
    OnDisable();
}

// A finished unlock leaves the veil transparent and the lock enlarged and open; this lets the same
// veil be shown again.
void ItemLockPresenter::OnDisable() {
    padlock->SetSprite(Sprite(shutPadlock));
    padlock->GetNode().SetLocalScale(1);
    GetNode().Require<CanvasGroup>().alpha = 1;
}

View RedDot() {
    // Only the inner picture pulses, so the pinned node around it keeps its scale.
    return View().Add(Pulsing(Picture("ui/kit/red_dot"), 1.15f)).Size(40).Pin(Anchor::TopRight, {8, 8});
}

View Highlight() {
    return View().Background("ui/kit/highlight").Fill({-14, -14, -14, -9}).Untouchable();
}

View Rays(float size, Color color) {
    return Spinning(Icon("ui/picture/rays", size).Tint(color.WithAlpha(0.55f)).Pin(Anchor::Center), 24);
}

View Pulsing(const View& view, float scale) {
    return view.Then([scale](Node& node) {
        // Yoyo plays each second loop backwards, so a full swell and return takes 1.2 seconds.
        TweenScale(node, scale, 0.6f).SetEase(Ease::InOutSine).SetLoops(Tween::forever, LoopType::Yoyo);
    });
}

View Spinning(const View& view, float secondsPerTurn) {
    return view.Then([secondsPerTurn](Node& node) {
        // A whole turn at constant speed ends at the angle where it began, so the loops join
        // without a jerk.
        TweenRotate(node, -360, secondsPerTurn).SetEase(Ease::Linear).SetLoops(Tween::forever);
    });
}

}  // namespace redoubt
