/*
 * Takes the frame's scaled time off the countdown, which may fall below zero.
 */
#include "framework/common/cooldown.h"

#include "framework/common/time_controller.h"

namespace redoubt {

void Cooldown::ReduceCooldownDefaultForGameplay() {
    remain -= TimeController::deltaTimeGame();
}

}  // namespace redoubt
