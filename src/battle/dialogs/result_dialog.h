#pragma once

#include "widgets/kit/labels.h"

namespace redoubt {

enum class Outcome { Victory, Defeat };

/// The frame of a battle's last dialog: the outcome's emblem over `summary` at the left, `details` at the right if
/// there are any, and the buttons below. It sounds the outcome's fanfare.
View ResultDialog(Outcome outcome, const Views& summary, const Views& details, const View& buttons);

/// "Waves cleared: {0}".
View WavesCleared();

}  // namespace redoubt
