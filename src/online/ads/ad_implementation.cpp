/*
 * Completes each request before returning: the reward first, then a log call with a null record,
 * and the close action last.
 */
#include "online/ads/ad_implementation.h"

namespace redoubt {

void AdImplementation_dummy::ShowInterstitial(LogAction callbackLog, Action callbackClose) {
    if (callbackLog) callbackLog(nullptr, {}, {});
    if (callbackClose) callbackClose();
}

void AdImplementation_dummy::ShowRewarded(Action callback, LogAction callbackLog, Action callbackClose) {
    if (callback) callback();
    ShowInterstitial(std::move(callbackLog), std::move(callbackClose));
}

}  // namespace redoubt
