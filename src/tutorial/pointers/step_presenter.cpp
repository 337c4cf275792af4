/*
 * Puts the current step on the overlay by starting a separate coroutine for each part, so that a
 * late target does not hold up the words or the mask. They first wait until the overlay belongs to
 * the step's kind of scene, except the one that moves hands into a dialog, which waits for the
 * dialog. Hiding a step cancels the waits for the overlay, but those inside `PointerTargets` take
 * no token, so code that resumes after them checks again what may have changed.
 */
#include "tutorial/pointers/step_presenter.h"

#include "battle/modes/game_play_manager.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "menu/hub/popup_mission_list.h"
#include "tutorial/overlay/ui_tutorial.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

TextParams GetParsText(const std::string& mission) {
    const GeneralConfig& general = ConfigManager::GetConfig<GeneralConfig>();
    if (mission == "introduce_spawn_card_cooldown") {
        // The last value is the wave before the change: 11 in the configuration is passed as 10.
        return {general.random_mode_time_to_add_card_for_deck_list(),
                general.random_mode_time_to_add_card_increase_time(),
                general.random_mode_time_to_add_card_apply_for_each_wave_cycle(),
                general.random_mode_time_to_add_card_change_from_wave() - 1};
    }
    if (mission == "introduce_random_box_on_deck") return {general.random_mode_max_card_spawn_in_deck_list()};
    return {};
}

}  // namespace

// A battle takes only gameplay steps and the menu only the others, so a step that is set early
// stays off the overlay until its scene is loaded.
bool StepPresenter::IsCanSetValueForUITutorial() const {
    if (!UITutorial::instance) return false;
    if (GamePlayManager::instance) return state.IsTutorialForGameplay();
    // This one waits for a victory, and the menu is the player's until then.
    if (state.tutorialCfgCurrent && Step().mission == "select_upgrade_btn") return state.isRuningTutorial.Get();
    return !state.IsTutorialForGameplay();
}

// The condition captures `this`, so the presenter has to outlive the wait.
Wait StepPresenter::OverlayReady() {
    return WaitUntil([this] { return IsCanSetValueForUITutorial(); }, stepWaits.Token());
}

// Compares addresses and not contents: `step` must refer to the configuration's own item, and the
// same step shown again does not count as another.
bool StepPresenter::IsOvertaken(const TutorialConfigItem& step) const {
    return &step != &Step() && state.isRuningTutorial.Get();
}

void StepPresenter::AwaitStep() {
    if (UITutorial::instance && !Step().isTutorialGamePlay) UITutorial::instance->SetActiveTitle(false);
    ShowTitleAndSkipButton().Forget();
}

void StepPresenter::ShowStep() {
    StartStepTutorial();
    SetTextForTutorial().Forget();
    if (!Step().isTutorialGamePlay) SetImgDarkForUITutorial(true).Forget();
}

void StepPresenter::StartStepTutorial() {
    // Locations without a target are handled too, since that is what hides a hand or arrow left
    // there by an earlier step.
    for (int location = 0; location < TutorialConfigItem::LOCATION_TUT_COUNT; ++location) {
        HandleFinger(location).Forget();
        HandleArrow(location).Forget();
        HandleParent(location).Forget();
    }
    HandleBtnTabComplete().Forget();
}

Task<> StepPresenter::ShowTitleAndSkipButton() {
    co_await OverlayReady();
    UITutorial::instance->SetActiveTitle(Step().isTutorialGamePlay);
    UITutorial::instance->SetActiveBtnSkip(true);
}

Task<> StepPresenter::SetTextForTutorial() {
    co_await OverlayReady();
    UITutorial& overlay = *UITutorial::instance;
    // A text of "none" leaves the speech box as it is, but the end button is still looked at.
    if (Step().tut_text != "none") overlay.SetText(Step().tut_text, GetParsText(Step().mission), state.IsSetTextLeft());
    overlay.EnableBtnEnd();
}

Task<> StepPresenter::SetImgDarkForUITutorial(bool show) {
    if (!state.isProgressTutorial) co_return;
    co_await OverlayReady();
    UITutorial::instance->SetImgDark(show);
}

Task<> StepPresenter::HandleFinger(int indexLocation) {
    co_await OverlayReady();
    // Taken after the wait, so it is the step current by then, and kept over the next wait to be
    // compared with the one current afterwards.
    const TutorialConfigItem& step = Step();
    const auto& place = step.location_tuts.at(indexLocation);
    if (place.tut_btn == TabTutorial::tap_complete_tut_btn) co_return;

    const Vec2 point = co_await targets.GetPosFinger(step, indexLocation);
    // The wait for the target can outlast the scene, and the overlay with it.
    if (!UITutorial::instance) co_return;
    if (point == TutorialPort::POS_HIDE_FINGER) {
        UITutorial::instance->DisableFinger(indexLocation);
    } else {
        UITutorial::instance->SetPosFinger(indexLocation, point, place.direction_arm == DirectionType::left);
    }
    // If step B was shown while the target of step A was awaited, A's point has just been applied
    // over B's, so the location is done again for B.
    if (IsOvertaken(step)) HandleFinger(indexLocation).Forget();
}

Task<> StepPresenter::HandleArrow(int indexLocation) {
    co_await OverlayReady();
    const TutorialConfigItem& step = Step();
    const auto& place = step.location_tuts.at(indexLocation);
    // Tests the hand's target, as `HandleFinger` does: a location for the end button gets neither
    // pointer.
    if (place.tut_btn == TabTutorial::tap_complete_tut_btn) co_return;

    const Vec2 point = co_await targets.GetPosArrow(step, indexLocation);
    if (!UITutorial::instance) co_return;
    if (point == TutorialPort::POS_HIDE_FINGER) {
        UITutorial::instance->DisableArrow(indexLocation);
    } else {
        UITutorial::instance->SetPosArrow(indexLocation, point, place.direction_arrow == DirectionType::up);
    }
    if (IsOvertaken(step)) HandleArrow(indexLocation).Forget();
}

Task<> StepPresenter::HandleBtnTabComplete() {
    co_await OverlayReady();
    // Set either way, so a step without this tap also removes the button that an earlier one left.
    UITutorial::instance->SetActiveBtnTabScreen(Step().IsHaveTabTutorial(TabTutorial::tap_to_continue));
}

Task<> StepPresenter::HandleParent(int indexLocation) {
    // Taken before the wait, so that it is the token of this step and not of a later one.
    const CancellationToken token = stepWaits.Token();
    const Ref<Node> button = co_await targets.GetParent(Step());
    // A hand that came after its step would perish with the dialog.
    if (button && UITutorial::instance && !token.IsCancelled())
        UITutorial::instance->SetParentForFinger(indexLocation, *button);
}

void StepPresenter::RoolBackParent() {
    if (UITutorial::instance) UITutorial::instance->RollBackParent();
}

void StepPresenter::HidePointers() {
    if (UITutorial::instance) UITutorial::instance->DisableFingerAndArrow();
}

// Cancelling comes first, so that nothing still waiting for the overlay shows its part after the
// step was hidden.
void StepPresenter::HideStep() {
    stepWaits.Cancel();
    RoolBackParent();
    if (PopupMissionList::instance) PopupMissionList::instance->RollbackUI();
    if (UITutorial::instance) UITutorial::instance->DisableStep();
}

void StepPresenter::HideAll() {
    HideStep();
    if (UITutorial::instance) UITutorial::instance->DisableAll();
}

}  // namespace redoubt
