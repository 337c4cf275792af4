/*
 * Lays the logo over the backdrop; the logo's sprite is chosen once, at Start, by the device's
 * language.
 */
#include "app/startup/splash_background.h"

#include <algorithm>

#include "engine/platform/application.h"
#include "widgets/kit/labels.h"

namespace redoubt {

View SplashBackground::Build() {
    return View().Add(Backdrop("ui/backdrop/loading").Name("imgMain"),
                      Picture().Size(960, 420).Pin(Anchor::Center, {0, 230}).BIND(iconGame));
}

void SplashBackground::SetSprite() {
    auto icon = std::ranges::find(icons, Application::Language(), &ImageIconGame::language);
    // The list must keep its English entry, because the result of this second search is used
    // without another check.
    if (icon == icons.end()) icon = std::ranges::find(icons, SystemLanguage::English, &ImageIconGame::language);
    iconGame->SetSprite(Sprite(icon->sprite));
}

}  // namespace redoubt
