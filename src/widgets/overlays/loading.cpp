/*
 * Covers the screen with a black image that holds a spinner and a text. EnableLoading shows it at
 * once; DisableLoading runs a timed sequence that ends by hiding it and calling back.
 */
#include "widgets/overlays/loading.h"

#include "engine/tween/tween.h"
#include "framework/common/time_controller.h"
#include "widgets/kit/labels.h"

namespace redoubt {

View Loading::Build() {
    const View waiting =
        Column(Gap::Large, Icon("ui/kit/spinner", 128).BIND(icon), Label({}, TextStyle::Heading).BIND(text)).Centered();
    return View().Add(Stack(waiting).With<Image>(Color::Black()).BIND(loading).Hidden());
}

void Loading::EnableLoading() {
    text->SetKey("uitext_common_please_wait");
    loading->color = Color::Black();
    loading->SetActive(true);
    // DisableLoading hides the text by itself, so it must be shown again by itself.
    text->SetActive(true);
}

void Loading::DisableLoading(std::function<void()> callback) {
    constexpr float holdTime = 2;
    // The first step goes from black to black and only passes time. With the default duration the
    // callback comes after 2 + 3 = 5 seconds.
    Sequence(*this)
        .Append(TweenField(*loading, loading->color, Color::Black(), holdTime))
        .AppendCallback([this] { text->SetActive(false); })
        .Append(TweenField(*loading, loading->color, nonBlack, duration))
        .OnComplete([this, callback = std::move(callback)] {
            loading->color = Color::Black();
            loading->SetActive(false);
            if (callback) callback();
        });
}

void Loading::AutoRotationBarrel() {
    icon->SetLocalRotation(WrapAngle(icon->LocalRotation() - speedRotation * TimeController::deltaTimeGame()));
}

}  // namespace redoubt
