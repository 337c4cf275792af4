#pragma once

#include <optional>
#include <vector>

#include "engine/core/task.h"
#include "framework/common/scene_singleton.h"
#include "tutorial/flow/tutorial_state.h"
#include "tutorial/pointers/step_presenter.h"

namespace redoubt {

/// Plays the tutorials of the table, one at a time and across scenes: the main one from the first start, the random
/// mode's when that is first played, and each of the others once its first row's triggers hold.
///
/// A step waits for its triggers, and is then shown with the battle paused until the control that it names ends it.
/// The rest of the game reaches all this through `Tutorial()`.
class TutorialManager : public SceneSingleton<TutorialManager>, public TutorialState {
public:
    /// A step of the start-up: starts the main tutorial, or records it as done for a player who is past it.
    Task<> Initialize();
    /// From its first step each time, until it has been completed.
    void StartTutorialRandom();
    /// Does nothing during another tutorial, or before the first stage is cleared.
    void StartTutorialOtherBasic();

    /// A battle's control ends only battle steps, and the menu's only menu steps.
    void EndStepTutorial(bool isOnGameplay);
    /// Ends the step as the back key does.
    void NextStepTutorial();
    /// Goes on to the next row, leaving the overlay as it is.
    void NextTutorial();
    /// A stage starts: a tutorial that stands at a battle step goes back to its first one.
    void CheckCompleteTutorialGameplay();
    /// Drops any tutorial but the main one, to start afresh when it is next due.
    void PauseProgressTutorial();

    bool IsCompleteAllTutorial() const;
    static bool IsHaveTutorial();
    /// These four build nothing once every tutorial is complete.
    void InitUITutorial(Node& parentUITutorial, Node& parentFinger) const;
    Node* SpawnFinger(Node& parent) const;
    Node* SpawnArrowTutorial(Node& parent) const;
    void SpawnUITutorial(Node& parent, const std::vector<Ref<Node>>& fingers,
                         const std::vector<Ref<Node>>& arrows) const;

    /// Whether the running tutorial is one of those that start by themselves.
    bool IsOtherBasic() const;
    static void SetPauseGamePlay(bool isPause);
    static void FinishCooldownAbility(AbilityIndex ability);

private:
    void Start() override;
    void LateUpdate() override;

    /// `isComplete` stops the tutorial when it is set.
    void Begin(GameModeType mode, TutorialType type, const Observable<bool>& isComplete);
    std::optional<TutorialType> GetTutorialOtherBasicWillRun() const;
    Task<> StartTutorial();
    Task<> RunTutorial();
    void MoveCamera() const;
    void HandleAbility() const;
    void EndTutorial();
    void EndAllTutorial();
    void Stop();
    /// Cancels all that the running tutorial waits for, and clears the screen of it.
    void Withdraw();

    std::vector<TutorialType> typeOtherBasics;
    /// Game time, since the step began to wait for its triggers.
    float timeFromStart = 0;
    /// Of the current step, while it is fetched or waits for its triggers.
    CancellationSource cts;
    Subscription disposableTutorial;
    /// Made anew to end all its waits.
    std::optional<StepPresenter> presenter{std::in_place, *this};
    bool wasDialogOpen = false;
};

}  // namespace redoubt
