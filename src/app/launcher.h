#pragma once

#include "app/start_game.h"

namespace redoubt {

/// Reads the command line over these options, and runs the game in a window until it ends. Gives the exit code.
int Launch(int argc, char** argv, GameOptions options);

}  // namespace redoubt
