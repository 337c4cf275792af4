#pragma once

#include <vector>

#include "config/enums/tutorial.h"
#include "engine/core/math.h"
#include "engine/core/observable.h"
#include "engine/core/port.h"

namespace redoubt {

class Node;
template <class T>
class Ref;

/// The tutorial as battles and menus see it. As it stands there is none, and everything is allowed.
///
/// A control asks its guard first and ignores a press that is refused; once its action has succeeded it ends the step:
///
///     if (!Tutorial().IsCanPressInventory()) return;
///     OpenBag();
///     Tutorial().EndStepTutorial(true);
class TutorialPort {
public:
    /// The position of a target that is not there.
    static constexpr Vec2 POS_HIDE_FINGER{-1000, -1000};

    virtual ~TutorialPort() = default;

    /// A tutorial has begun and not ended, whether or not a step is shown.
    virtual bool isProgressTutorial() const { return false; }
    /// A step is shown, rather than waiting for its triggers.
    virtual const Observable<bool>& isRuningTutorial() const { return neverRunning; }
    bool isWaitRunTutorial() const { return !isRuningTutorial().Get(); }
    /// A tutorial is in progress, and its current step belongs to a battle.
    virtual bool IsTutorialForGameplay() const { return false; }

    virtual bool IsCanPressBuildTurret(ObjectType) const { return true; }
    virtual bool IsCanPressChangeTurret(ObjectType) const { return true; }
    virtual bool IsCanPressAbility(AbilityIndex) const { return true; }
    virtual bool IsCanPressUpdateTurret() const { return true; }
    virtual bool IsCanPressSellTurret() const { return true; }
    virtual bool IsCanPressInventory() const { return true; }
    virtual bool IsCanPressRandomBox() const { return true; }
    virtual bool IsCanPressEnableAir() const { return true; }
    virtual bool IsCanPressCard(int /*slot*/) const { return true; }
    virtual bool IsCanPressChangeCard() const { return true; }
    /// The zoom and gold-buff buttons.
    virtual bool IsCanPressUIGamePlay() const { return true; }

    virtual bool IsCanClickTurret() const { return true; }
    virtual bool IsCanOpenTurret(Vec2i /*cell*/) const { return true; }
    virtual bool IsCanOpenAbility(Vec2i /*cell*/) const { return true; }
    virtual bool IsCanClickObstacle(Vec2i /*cell*/) const { return true; }
    virtual bool IsCanOpenChangeTurret(Vec2i /*cell*/) const { return true; }

    virtual bool IsCanStartWave1() const { return true; }
    /// Whether placed abilities count their time down.
    virtual bool IsCooldownAbility() const { return true; }

    virtual bool IsCanPressTabUpgrade() const { return true; }
    virtual bool IsCanPressTabSkillCard() const { return true; }
    virtual bool IsCanPressSkillCardItem(SkillCardIndex) const { return true; }
    virtual bool IsCanPressUpgradeSkillCard() const { return true; }
    virtual bool IsCanPressUIMenu() const { return true; }

    virtual bool IsCanClosePopup() const { return true; }
    /// The No button of a question.
    virtual bool IsCanPressBtnFromYesNo() const { return true; }

    /// The player has done what the step asked: true from a battle, false from the menu.
    virtual void EndStepTutorial(bool /*isOnGameplay*/) {}
    /// A stage starts or restarts: so does a battle tutorial in progress.
    virtual void CheckCompleteTutorialGameplay() {}
    /// Starts the next of the further tutorials, if one is due.
    virtual void StartTutorialOtherBasic() {}
    virtual void StartTutorialRandom() {}
    /// The player leaves a battle for the menu.
    virtual void PauseProgressTutorial() {}
    virtual void FinishCooldownAbility(AbilityIndex) {}

    /// Whether the scene has its overlay yet.
    virtual bool IsHaveTutorial() const { return false; }
    /// Builds the menu's overlay and pointers.
    virtual void InitUITutorial(Node& /*parentUITutorial*/, Node& /*parentFinger*/) {}
    /// These two give null once every tutorial is complete.
    virtual Node* SpawnFinger(Node& /*parent*/) { return nullptr; }
    virtual Node* SpawnArrowTutorial(Node& /*parent*/) { return nullptr; }
    virtual void SpawnUITutorial(Node& /*parent*/, const std::vector<Ref<Node>>& /*fingers*/,
                                 const std::vector<Ref<Node>>& /*arrows*/) {}
    /// The overlay's skip button, which the menu lifts along with a step's target; null without an overlay.
    virtual Node* btnSkipTutorial() const { return nullptr; }

private:
    Observable<bool> neverRunning;
};

inline TutorialPort& Tutorial() {
    return Port<TutorialPort>::Get();
}

}  // namespace redoubt
