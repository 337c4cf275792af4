/*
 * Lays out the frames of popups and connects them to the popup they stand in. While the nodes are
 * built, each part looks up through its parents for the `BasePopup` and hands it the content, the
 * dimmer or a close button. `Dialog` puts its window into a `BareDialog`; the full screen frame
 * uses the same helpers directly.
 */
#include "widgets/kit/dialog.h"

#include "engine/core/log.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/kit/buttons.h"
#include "widgets/kit/surfaces.h"

namespace redoubt {
namespace {

BasePopup& PopupAround(Node& node) {
    BasePopup* popup = node.GetInParents<BasePopup>();
    // Stops with the node's path, so that a frame used outside a popup is easy to find.
    if (!popup) Fail("{} is not part of a popup", node.Path());
    return *popup;
}

/// Names the node, and makes it what the popup animates.
View AsContent(const View& view) {
    return view.Name("content").Then([](Node& node) {
        PopupAround(node).content = node;
        AudioController::PlaySound(AudioKey::open);
    });
}

View Dimmer(bool closesPopup) {
    const View dimmer =
        View([](Node& node) { PopupAround(node).dimmer = node.Add<Image>(Theme::dimmer); }).Fill().Name("dimmer");
    // Registered like any other close button, so a tap outside follows the same rules as the red
    // cross.
    return closesPopup ? Closing(dimmer.With<Button>()) : dimmer;
}

// The smaller of the two is the minimum, so it can't exceed the maximum: a dialog 600 wide leaves
// the plate 420, and the usual 520 gives way.
View TitlePlate(const Caption& title, float maxWidth) {
    return Stack(title.In(TextStyle::Title))
        .Padding({84, 10, 84, 22})
        .Background("ui/kit/title_plate")
        .Height(104)
        .MinSize(std::min(520.f, maxWidth), 0)
        .MaxWidth(maxWidth);
}

}  // namespace

// The node must already have its `Button` at this step, so wrap the finished button and not the
// bare view.
View Closing(const View& button) {
    return button.Then([](Node& node) { PopupAround(node).lCloseBtn.emplace_back(node.Require<Button>()); });
}

View CloseButton() {
    return Closing(RoundButton("close", Tone::red, 96)).Name("btnClose");
}

View BareDialog(const View& content, bool closeOnOutside) {
    const View middle =
        Column(Gap::None, AsContent(content)).Centered().Padding({Gap::Large, 60, Gap::Large, Gap::Medium});
    // The dimmer goes first, to lie behind the content.
    return View().Add(Dimmer(closeOnOutside), WithinSafeArea(middle));
}

View Dialog(const Caption& title, const View& content, const DialogStyle& style) {
    // Kept free on each side of the title for the close button in the corner: the default width of
    // 1040 leaves the plate at most 860.
    constexpr float cornerRoom = 90;
    View window = Stack(content, TitlePlate(title, style.width - 2 * cornerRoom).Pin(Anchor::Top, {0, 42}))
                      .Padding({52, 84, 52, 56})
                      .Background("ui/kit/dialog")
                      .Width(style.width);
    // With no height set, the window takes its height from the content.
    if (style.height > 0) window = window.Height(style.height);
    if (style.closeButton) window = window.Add(Stack(CloseButton()).Pin(Anchor::TopRight, {24, 26}));
    return BareDialog(window, style.closeOnOutside);
}

View FullScreenDialog(const Caption& title, const View& content, const View& barEnd) {
    const View bar = TopBar(
        Row(Gap::Large, Closing(IconButton("back")).Name("btnClose"), title.In(TextStyle::Title), Spacer(), barEnd));
    const View body = Stack(content).Padding({Gap::Large, Gap::Small, Gap::Large, Gap::Medium}).Grow();
    // The backdrop is outside the safe area, to reach the edges of the screen, while the bar and
    // the body stay within it. Nothing of the dimmer is left to tap, so it doesn't close the
    // popup.
    return View().Add(Dimmer(false), AsContent(View().Add(Backdrop(), WithinSafeArea(Column(Gap::None, bar, body)))));
}

}  // namespace redoubt
