#pragma once

#include "score.h"
#include "track.h"

namespace redoubt {

/// Plays every instrument, adds the room and the echo, and brings the whole to the score's loudness, below full scale.
Track MixDown(const Score& score);

}  // namespace redoubt
