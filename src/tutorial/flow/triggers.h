#pragma once

#include "config/tables/tutorial_config.h"

// When a step may be shown. These only read the game, and one that needs a battle is false without it.
// `timeFromStart` is the game time for which the step has waited.

namespace redoubt {

/// Both start triggers hold, and so does the action trigger unless it is ignored.
bool IsCanRunTutorial(const TutorialConfigItem& step, bool isIngoreActionTrigger, float timeFromStart);

/// The value is parsed only by the kinds that have one.
bool IsCanPLayTutorial(const TutorialConfigItem::WhenTriggerObject& trigger, float timeFromStart);
bool IsCanActionTrigger(const TutorialConfigItem& step);

}  // namespace redoubt
