#pragma once

#include "score.h"
#include "track.h"

namespace redoubt {

/// All of an instrument's notes, dry. The track ends with the last of them.
Track Synthesize(const Instrument& instrument);

}  // namespace redoubt
