/*
 * Offers static calls that mark tutorials as finished and ask about them; the class holds no state
 * of its own.
 */
#pragma once

#include "config/enums/modes.h"
#include "config/enums/tutorial.h"
#include "engine/core/observable.h"

namespace redoubt {

/// Which tutorials the player has finished.
class TutorialController {
public:
    static void SetDoneTutorial(GameModeType mode);
    static void SetDoneTutorialGameplay();
    static void SetDoneTutorialOtherBasic(TutorialType type);

    // True once the whole tutorial or just its gameplay part is done.
    static bool IsCompleteTutorialBasicNormal();
    static bool IsCompleteTutorialRandomMode();
    static bool IsCompleteTutorialOtherBasic(TutorialType type);
    static Observable<bool>& IsCompleteTutorialOtherBasicRx(TutorialType type);
};

}  // namespace redoubt
