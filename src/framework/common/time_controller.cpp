/*
 * Keeps the scale in one observable that the setters write and the getters read, so its
 * subscribers follow the same value as game time. At scale 2, a frame of 0.02 s counts as 0.04 s.
 */
#include "framework/common/time_controller.h"

#include "engine/core/global.h"
#include "engine/core/time.h"

namespace redoubt::TimeController {
namespace {

Global<Observable<float>> timeScale{TIME_DEFAULT};

}  // namespace

Observable<float>& timeScaleGameRx() {
    return *timeScale;
}

float timeScaleGame() {
    return timeScale->Get();
}

float deltaTimeGame() {
    return timeScaleGame() * Time::DeltaTime();
}

void SetTimeScale(float scale) {
    timeScale->Set(scale);
}

void SetTimeFreeze() {
    SetTimeScale(TIME_FREEZE);
}

void SetTimeDefault() {
    SetTimeScale(TIME_DEFAULT);
}

}  // namespace redoubt::TimeController
