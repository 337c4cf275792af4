#pragma once

#include <string>
#include <vector>

#include "engine/platform/system_language.h"
#include "engine/ui/graphics/image.h"
#include "framework/view/view.h"

namespace redoubt {

struct ImageIconGame {
    SystemLanguage language;
    std::string sprite;
};

/// The picture that covers the start-up's screens, with the logo of the device's language, or else the English one.
class SplashBackground : public Component {
public:
    View Build();

private:
    void Start() override { SetSprite(); }
    void SetSprite();

    Ref<Image> iconGame;
    std::vector<ImageIconGame> icons{{SystemLanguage::English, "ui/picture/logo"}};
};

}  // namespace redoubt
