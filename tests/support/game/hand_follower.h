#pragma once

#include <optional>

#include "support/driver.h"

// A pupil who knows nothing of the game, and does as the screen says: taps where the hand points, anywhere when
// the box says so, and Ok on a notice. The tutorial is asked only whether it goes on.

namespace redoubt {

inline constexpr int everyStep = 1000;

/// The point that the screen asks to have tapped, if there is one yet.
std::optional<Vec2> PointToTap(const Driver& game);

/// Waits for the next step to show what it wants. False if none will come in this scene.
bool AwaitHand(Driver& game);

/// Does that many steps, or as many as come, and gives their number. A step that never asks for anything, or does not
/// end with the tap that it asks for, is a failure.
int FollowHand(Driver& game, int steps = everyStep);

}  // namespace redoubt
