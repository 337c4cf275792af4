/*
 * Sets the anchors to the safe area as fractions of the screen, anew at each update to follow
 * changes.
 */
#include "engine/ui/layout/safe_area.h"

#include "engine/platform/screen.h"

namespace redoubt {

void SafeArea::Awake() {
    GetRect().Fill();
    FollowScreen();
}

void SafeArea::FollowScreen() {
    const auto screen = static_cast<Vec2>(Screen::Size());
    const Rect safe = Screen::SafeArea();
    GetRect().SetAnchors(safe.min / screen, safe.max / screen);
}

}  // namespace redoubt
