#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "framework/view/view.h"

namespace redoubt {

/// What both start-up scenes show: the logo and a bar, which rises at its own pace whatever the loading does.
class LoadingScreen : public Component {
public:
    View Build();

protected:
    /// In percent.
    LoadingScreen(float startLoad, float endLoad) : startLoad(startLoad), endLoad(endLoad) {}

    void FillBar() { ShowPercent(endLoad); }

private:
    void Awake() override;
    void Update() override;
    void ShowPercent(float percent);

    float startLoad;
    float endLoad;
    Ref<Slider> sldLoading;
    Ref<Text> txtPercent;
};

}  // namespace redoubt
