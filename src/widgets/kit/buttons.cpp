/*
 * Makes buttons in layers: a view gets a `Button`, then a `PressFeedback` that listens to it, and
 * the raised kinds add a toned face and a caption. The feedback knows only the `Control`, so
 * `WithFeedback` serves other controls too. It writes the node's scale and its `CanvasGroup`,
 * which other code on the same node then shares with it.
 */
#include "widgets/kit/buttons.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/kit/surfaces.h"

namespace redoubt {
namespace {

/// The height of a raised button's lip and shadow, which its caption stays above.
constexpr float lip = 14;

// Needs a `Control` on its node by the time it awakes, so add the control first, as `Pressable`
// does.
class PressFeedback : public Component {
    void Awake() override {
        Control& control = GetNode().Require<Control>();
        Subscribe(control.onPressedChanged, [this](bool pressed) { Dip(pressed); });
        Subscribe(control.onInteractableChanged, [this](bool interactable) { GreyOut(!interactable); });
        Subscribe(control.onTapped, [] { AudioController::PlaySound(AudioKey::click); });
        // The event tells only of changes, so a control that is already off has to be greyed here.
        if (!control.IsInteractable()) GreyOut(true);
    }

    void Dip(bool pressed) {
        // Wide things dip by about as many pixels as small ones.
        constexpr float dipPixels = 16, deepest = 0.1f;
        // A button 400 wide gets 16 / 400 = 0.04 and shrinks to 0.96. One 100 wide would get 0.16,
        // is held to 0.1 and shrinks to 0.9. The floor of 1 avoids dividing by zero before the
        // node has a width.
        const float depth = std::min(deepest, dipPixels / std::max(1.f, RectOf(GetNode()).Width()));
        // A quick release can come before the dip ends; two springs at once would both write the
        // scale. The new one sets out from the current scale.
        spring.Kill();
        if (pressed) {
            spring = Spring(1 - depth, 0.06f);
        } else {
            spring = Spring(1, 0.2f).SetEase(Ease::OutBack);
        }
    }

    /// Its own, not the button's: whoever stops the button's tweens must not leave it pressed in.
    Tween Spring(float scale, float duration) {
        Node& node = GetNode();
        return TweenTo(
            *this, [&node] { return node.LocalScale(); }, [&node](Vec2 to) { node.SetLocalScale(to); },
            Vec2{scale, scale}, duration);
    }

    void GreyOut(bool grey) {
        CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
        group.grayscale = grey ? 1 : 0;
        group.tint = grey ? Color::Hex(0xb4bccf) : Color::White();
    }

    Tween spring;
};

// The bottom padding is 14 against 2 at the top, which lifts the centred caption by 6, onto the
// face and off the lip.
View Raised(const std::string& sprite, const View& content, float sidePadding) {
    return Pressable(
        Row(Gap::Small, content).Centered().Padding({sidePadding, 2, sidePadding, lip}).Background(sprite));
}

}  // namespace

View WithFeedback(const View& control) {
    return control.With<PressFeedback>();
}

View Pressable(const View& view) {
    return WithFeedback(view.With<Button>());
}

View TonedButton(Tone tone, const Caption& caption) {
    return Raised(TonedSprite("button", tone), caption.In(TextStyle::Button), Gap::Large).MinSize(280, 108);
}

View SmallButton(Tone tone, const Caption& caption) {
    return Raised(TonedSprite("button", tone), caption.In(TextStyle::Small), Gap::Medium)
        .MinSize(160, Theme::touchSize);
}

View GlyphButton(Tone tone, const std::string& glyph, const Caption& caption) {
    // `TonedButton` returns the row itself, so the added caption lands after the glyph.
    return TonedButton(tone, Glyph(glyph)).Add(caption.In(TextStyle::Button));
}

View IconButton(const std::string& glyph, Tone tone, float size) {
    return Raised(TonedSprite("button", tone), Glyph(glyph, size * 0.62f), 0).Size(size);
}

View RoundButton(const std::string& glyph, Tone tone, float size) {
    // Sets the padding again after `Raised`, since a disc's lip grows with its size: 9 at a size
    // of 100.
    return Raised(TonedSprite("round", tone), Glyph(glyph, size * 0.55f), 0)
        .Padding({0, 0, 0, size * 0.09f})
        .Size(size);
}

// Only for faces made from the "button" sprites: a `RoundButton` would lose its disc.
void SetTone(Button& button, Tone tone) {
    button.GetNode().Require<Image>().SetSprite(Sprite(TonedSprite("button", tone)));
}

// The reference is filled when the node is built, not when this returns, so it must live until
// then; a member of the component does. `PressFeedback` uses the same group, so a change of
// interactability overwrites a grey set through it.
View Greyable(const View& button, Ref<CanvasGroup>& grayscale) {
    return button.Then([&grayscale](Node& node) { grayscale = node.GetOrAdd<CanvasGroup>(); });
}

}  // namespace redoubt
