#pragma once

#include "engine/core/task.h"
#include "tutorial/flow/tutorial_state.h"
#include "tutorial/pointers/pointer_targets.h"

namespace redoubt {

/// Puts the current step on the scene's overlay: its words, its mask, and the hand and arrow of each location.
/// Showing waits for the scene that the step belongs to; hiding acts at once.
class StepPresenter : public Object {
public:
    explicit StepPresenter(const TutorialState& state) : state(state) {}

    /// While the step waits for its triggers there is only the title and the skip button.
    void AwaitStep();
    void ShowStep();
    /// Places the pointers, or places them again.
    void StartStepTutorial();
    /// Once the step's scene may be changed; nothing outside a tutorial.
    Task<> SetImgDarkForUITutorial(bool show);

    /// Takes the hands back out of a dialog.
    void RoolBackParent();
    void HidePointers();
    /// All but the title. The menu gets back what it has lifted.
    void HideStep();
    void HideAll();

private:
    const TutorialConfigItem& Step() const { return *state.tutorialCfgCurrent; }
    bool IsCanSetValueForUITutorial() const;
    /// The step's end cancels it.
    Wait OverlayReady();
    /// Whether another step has been shown since this one.
    bool IsOvertaken(const TutorialConfigItem& step) const;

    Task<> ShowTitleAndSkipButton();
    Task<> SetTextForTutorial();
    Task<> HandleFinger(int indexLocation);
    Task<> HandleArrow(int indexLocation);
    Task<> HandleBtnTabComplete();
    Task<> HandleParent(int indexLocation);

    const TutorialState& state;
    PointerTargets targets;
    CancellationSource stepWaits;
};

}  // namespace redoubt
