/*
 * Polls the screen size on a timer and flips an observable when it differs from the last one seen.
 */
#include "framework/scenes/resolution_controller.h"

#include "engine/core/stream.h"
#include "engine/platform/screen.h"

namespace redoubt {

void ResolutionController::Start() {
    constexpr double checkInterval = 0.5;
    firstResolution = Screen::Size();
    Subscribe(Interval(checkInterval), [this] { CheckChangeResolution(); });
}

void ResolutionController::CheckChangeResolution() {
    // The new size is stored as the old one is compared, so one change is reported once.
    if (std::exchange(firstResolution, Screen::Size()) == Screen::Size()) return;
    notifyChangedResolutionRx.Set(!notifyChangedResolutionRx.Get());
}

}  // namespace redoubt
