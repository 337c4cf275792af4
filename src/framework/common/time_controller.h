#pragma once

#include "engine/core/observable.h"

/// The battle's clock. Everything that belongs to the fight runs on it; dialogs, fades and waits stay on real time.
namespace redoubt::TimeController {

inline constexpr float TIME_FREEZE = 0;
inline constexpr float TIME_DEFAULT = 1;

/// 0 while paused, 1 at normal speed, else the factor of the chosen speed.
Observable<float>& timeScaleGameRx();
float timeScaleGame();

/// This frame's seconds of game time.
float deltaTimeGame();

void SetTimeScale(float scale);
void SetTimeFreeze();
void SetTimeDefault();

}  // namespace redoubt::TimeController
