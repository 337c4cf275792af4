#pragma once

#include "score.h"
#include "words.h"

namespace redoubt {

/// Reads the files in turn as one score. An error names its file and line.
Score ReadScore(Words paths);

}  // namespace redoubt
