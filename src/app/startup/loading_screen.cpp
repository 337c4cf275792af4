/*
 * Draws the start-up bar and moves it by time alone. The slider itself holds the progress: Update
 * reads its value back, and ShowPercent writes the slider and the text together.
 */
#include "app/startup/loading_screen.h"

#include "app/startup/splash_background.h"
#include "engine/core/time.h"
#include "widgets/kit.h"

namespace redoubt {

View LoadingScreen::Build() {
    const View foot = Column(Gap::Tiny, ProgressBar(Theme::gold, 48).BIND(sldLoading),
                             Value({}, TextStyle::Heading).BIND(txtPercent));
    return View().Add(Make<SplashBackground>(), foot.Width(1100).Pin(Anchor::Bottom, {0, Gap::Small}));
}

void LoadingScreen::Awake() {
    sldLoading->SetRange(0, 100);
    ShowPercent(startLoad);
}

void LoadingScreen::Update() {
    const float percent = sldLoading->Value();
    // The bar rises by endLoad percent a second: from 10 to 100 takes about 0.9 seconds. Once
    // there it is held at endLoad.
    ShowPercent(percent < endLoad ? percent + Time::DeltaTime() * endLoad : endLoad);
}

void LoadingScreen::ShowPercent(float percent) {
    sldLoading->SetValue(percent);
    // The cast cuts the fraction off, so 57.9 shows as 57%.
    txtPercent->SetText(CompositeFormat("{0}%", static_cast<int>(sldLoading->Value())));
}

}  // namespace redoubt
