#pragma once

#include "config/enums/modes.h"

namespace redoubt {

struct ValidationReport;

/// Reports how a mode's maps differ from their reference copies. Without copies nothing is compared.
void DataChange(GameModeType mode, ValidationReport& report);

}  // namespace redoubt
