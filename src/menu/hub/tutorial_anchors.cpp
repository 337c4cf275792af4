/*
 * Gives the tutorial its targets: each one is lifted above the mask, and the position to point at
 * is returned. The last target is put back before a new one is lifted; only the skip button joins
 * a target that is already up.
 */
#include "menu/hub/popup_mission_list.h"
#include "menu/stages/info_stage_presenter.h"
#include "menu/stages/stage_grid.h"
#include "menu/upgrades/tab_upgrade_and_skill_presenter.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {

void PopupMissionList::RollbackUI() {
    // Single nodes are remembered by `lifted`, while the stage list moves its own buttons and has
    // to put them back itself. Both must be undone to clear the layer.
    lifted.Rollback();
    stagePresenter->RollbackAllButton();
}

void PopupMissionList::ShowWordmark(bool show) {
    imgWordmark->SetActive(show);
}

void PopupMissionList::ShowUpgrades() {
    SelectTab(TabMenuType::upgrade);
}

void PopupMissionList::ShowSkillCards() {
    ShowUpgrades();
    tabUpgradeAndSkillPresenter->ShowSkillCards();
}

Vec2 PopupMissionList::LiftAlone(Node& target) {
    RollbackUI();
    return lifted.Lift(target, *parentUIOnTutorial);
}

void PopupMissionList::LiftSkipButton() {
    // Call this after the target is lifted, since `LiftAlone` would put the button back. Without a
    // skip button it does nothing.
    if (Node* skip = Tutorial().btnSkipTutorial()) lifted.Lift(*skip, *parentUIOnTutorial);
}

Vec2 PopupMissionList::GetPosBtnUpgrade() {
    return LiftAlone(btnUpgrade->GetNode());
}

Vec2 PopupMissionList::GetPosBtnSkillCard() {
    return LiftAlone(tabUpgradeAndSkillPresenter->GetSkillCardButton());
}

Vec2 PopupMissionList::GetPosBtnStart() {
    LiftAlone(infoPresenter->GetNode());
    LiftSkipButton();
    // The whole panel is lifted, but the finger belongs on its start button, so the panel's middle
    // from `LiftAlone` is not used.
    return infoPresenter->GetPosBtnStart();
}

Task<Vec2> PopupMissionList::GetPosSelectStage() {
    RollbackUI();
    // The move is awaited first, so that the position is asked for only when the button is in its
    // new parent.
    co_await stagePresenter->MoveParent(parentUIOnTutorial, 0);
    LiftSkipButton();
    co_return co_await stagePresenter->GetPosSelectStage(0);
}

Vec2 PopupMissionList::GetPosSkillCardItem(SkillCardIndex card) {
    Node* item = tabUpgradeAndSkillPresenter->GetSkillCardItem(card);
    // If the card has no item, nothing is lifted or put back, and the position returned hides the
    // finger.
    return item ? LiftAlone(*item) : TutorialPort::POS_HIDE_FINGER;
}

Vec2 PopupMissionList::GetPosUnlockButton() {
    return LiftAlone(tabUpgradeAndSkillPresenter->GetUnlockButton());
}

}  // namespace redoubt
