#pragma once

#include "config/tables/tutorial_config.h"
#include "engine/core/observable.h"

namespace redoubt {

/// Where the tutorials stand: idle, waiting for a step's triggers, or showing that step.
struct TutorialState {
    /// A tutorial is in progress, and its current step belongs to a battle.
    bool IsTutorialForGameplay() const {
        return isProgressTutorial && tutorialCfgCurrent && tutorialCfgCurrent->isTutorialGamePlay;
    }
    bool isWaitRunTutorial() const { return !isRuningTutorial.Get(); }
    bool IsSetTextLeft() const { return tutorialCfgCurrent->location_space_text == DirectionType::left; }

    /// No step is shown outside a tutorial.
    void SetProgressTutorial(bool inProgress) {
        isProgressTutorial = inProgress;
        if (!inProgress) SetRuningTutorial(false);
    }
    void SetRuningTutorial(bool isShown) { isRuningTutorial.Set(isShown); }
    void SetGameModeForTutorial(GameModeType mode) { gameModeType = mode; }
    void SetTutorialType(TutorialType type) { tutorialType = type; }

    bool isProgressTutorial = false;
    /// The step is shown, and waits for the player.
    Observable<bool> isRuningTutorial;
    /// Counts within the running tutorial's own rows.
    int indexTutorialCurrent = 0;
    /// Follows the index a frame later, and is null until a tutorial's first row has come.
    const TutorialConfigItem* tutorialCfgCurrent = nullptr;
    GameModeType gameModeType = GameModeType::normal;
    TutorialType tutorialType = TutorialType::basic;
};

}  // namespace redoubt
