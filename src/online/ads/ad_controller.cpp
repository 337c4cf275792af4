/*
 * Hands full-screen ads to the current implementation and covers the game meanwhile. Start
 * replaces the dummy that answers until then.
 */
#include "online/ads/ad_controller.h"

#include "engine/scene/node.h"
#include "online/ads/ad_implementation_admob.h"

namespace redoubt {

void AdController::Start() {
    impl = std::make_unique<AdImplementation_admob>();
}

void AdController::ShowInterstitial(IAdImplementation::LogAction callbackLogging) {
    impl->ShowInterstitial(std::move(callbackLogging), ShowCover());
}

void AdController::ShowRewarded(IAdImplementation::Action callback, IAdImplementation::LogAction callbackLogging) {
    impl->ShowRewarded(std::move(callback), std::move(callbackLogging), ShowCover());
}

IAdImplementation::Action AdController::ShowCover() {
    coverObj->SetActive(true);
    // The implementation has to run this however the ad ends, or the cover would stay up.
    return [cover = coverObj] { cover->SetActive(false); };
}

}  // namespace redoubt
