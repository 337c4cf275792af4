#pragma once

#include "engine/scene/component.h"
#include "framework/localization/text_params.h"
#include "framework/view/view.h"

namespace redoubt {

class LocalizedText;
class RectTransform;

/// Announces a wave: sweeps in, stays a moment, and closes itself.
class BannerWave : public Component {
public:
    View Build();
    /// Plays it from the start. Without parameters it keeps those that it has.
    void SetData(std::string key, TextParams parameters);
    void CloseBanner();

private:
    Ref<LocalizedText> txt;
    Ref<RectTransform> heading;
};

}  // namespace redoubt
