#pragma once

#include "config/enums/modes.h"

namespace redoubt {

struct ValidationReport;

/// Checks a mode's wave table against the enemy table and the maps, and those maps themselves. No fault stops it.
/// Returns whether it reported any.
bool IsErrorDataEnemySpawn(GameModeType mode, ValidationReport& report);

}  // namespace redoubt
