/*
 * Forwards the calls of the tutorial port to the `TutorialManager` that is current when each call
 * arrives, so callers hold the port and never a manager. The state and the skip button have an
 * answer without a manager or a tutorial. The calls that go through `Manager()` need a living
 * instance.
 */
#include "tutorial/tutorial_services.h"

#include "tutorial/flow/tutorial_manager.h"
#include "tutorial/guards/tutorial_guards.h"
#include "tutorial/overlay/ui_tutorial.h"

namespace redoubt {
namespace {

class ManagedTutorial final : public TutorialGuards {
    static TutorialManager& Manager() { return *TutorialManager::instance; }
    // Looked up anew on each call. Don't keep the reference across a reload, as it belongs to the
    // manager of that moment.
    const TutorialState& State() const override { return TutorialManager::instance ? Manager() : idle; }

    void EndStepTutorial(bool isOnGameplay) override { Manager().EndStepTutorial(isOnGameplay); }
    void CheckCompleteTutorialGameplay() override { Manager().CheckCompleteTutorialGameplay(); }
    void StartTutorialOtherBasic() override { Manager().StartTutorialOtherBasic(); }
    void StartTutorialRandom() override { Manager().StartTutorialRandom(); }
    void PauseProgressTutorial() override { Manager().PauseProgressTutorial(); }
    // Static in the manager, like `IsHaveTutorial`, so neither goes through the instance.
    void FinishCooldownAbility(AbilityIndex ability) override { TutorialManager::FinishCooldownAbility(ability); }

    bool IsHaveTutorial() const override { return TutorialManager::IsHaveTutorial(); }
    void InitUITutorial(Node& parentUITutorial, Node& parentFinger) override {
        Manager().InitUITutorial(parentUITutorial, parentFinger);
    }
    Node* SpawnFinger(Node& parent) override { return Manager().SpawnFinger(parent); }
    Node* SpawnArrowTutorial(Node& parent) override { return Manager().SpawnArrowTutorial(parent); }
    void SpawnUITutorial(Node& parent, const std::vector<Ref<Node>>& fingers,
                         const std::vector<Ref<Node>>& arrows) override {
        Manager().SpawnUITutorial(parent, fingers, arrows);
    }
    // The overlay's instance is touched only while there is a tutorial; otherwise callers get null
    // and must check for it.
    Node* btnSkipTutorial() const override { return IsHaveTutorial() ? &UITutorial::instance->SkipButton() : nullptr; }

    // A member, so that the reference `State` returns outlives the call.
    const TutorialState idle;
};

}  // namespace

void ConnectTutorial() {
    Port<TutorialPort>::Connect<ManagedTutorial>();
}

}  // namespace redoubt
