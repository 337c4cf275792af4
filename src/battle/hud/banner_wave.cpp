/*
 * Builds a strip with an icon and a localized line, then runs one tween sequence over it that
 * destroys the node at its end.
 */
#include "battle/hud/banner_wave.h"

#include "engine/ui/ui_tweens.h"
#include "widgets/kit.h"

namespace redoubt {

View BannerWave::Build() {
    const View title = Row(Gap::Medium, Icon("wave", 80), Label({}, TextStyle::Display).TextSize(68).BIND(txt));
    return View()
        .Background("ui/hud/banner")
        .Add(title.Pin(Anchor::Center).BIND(heading))
        .Size(1000, 112)
        .Pin(Anchor::Top, {0, -132})
        .Untouchable();
}

void BannerWave::SetData(std::string key, TextParams parameters) {
    txt->SetKeyAndParameters(std::move(key), parameters.empty() ? txt->parameters : std::move(parameters));

    constexpr float sweep = 0.3f, stay = 1.1f, distance = 420;
    CanvasGroup& group = GetNode().Require<CanvasGroup>();
    // Without this, the sequence of an earlier call would run on and destroy the banner in the
    // middle of the new one.
    KillTweens(*this);
    group.alpha = 0;
    heading->SetAnchoredPosition({-distance, 0});
    // Each fade runs beside its slide, so the whole lasts 0.3 + 1.1 + 0.3 = 1.7.
    Sequence(*this)
        .Append(TweenAnchoredPosition(*heading, {}, sweep).SetEase(Ease::OutBack))
        .Join(TweenAlpha(group, 1, sweep))
        .AppendInterval(stay)
        .Append(TweenAnchoredPosition(*heading, {distance, 0}, sweep).SetEase(Ease::InQuad))
        .Join(TweenAlpha(group, 0, sweep))
        .OnComplete([this] { CloseBanner(); });
}

void BannerWave::CloseBanner() {
    GetNode().Destroy();
}

}  // namespace redoubt
