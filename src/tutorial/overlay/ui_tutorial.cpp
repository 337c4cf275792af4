/*
 * Draws the current tutorial step over a scene: text boxes, dark mask, hands, arrows, and the
 * buttons that end or skip it. The setters dress a step and the Disable methods clear it again.
 * Presses go back to TutorialManager through EndStepTutorial, or set a completion flag that the
 * manager watches. Hands and text boxes can be lent to other parents in the scene, and stay there
 * until RollBackParent brings them home.
 */
#include "tutorial/overlay/ui_tutorial.h"

#include "engine/core/stream.h"
#include "engine/tween/tween.h"
#include "menu/hub/popup_mission_list.h"
#include "online/analytics/firebase_controller.h"
#include "player/controllers/tutorial_controller.h"
#include "player/models/tutorial_model.h"
#include "player/saves/player_model_manager.h"
#include "tutorial/flow/tutorial_manager.h"
#include "tutorial/overlay/arrow_tutorial.h"
#include "widgets/kit.h"
#include "widgets/overlays/finger.h"

namespace redoubt {
namespace {

constexpr const char* srChatBoxGameplay = "ui/tutorial/box_battle";
constexpr const char* srChatBoxMenu = "ui/tutorial/box_menu";
constexpr float popUpTime = 0.2f;

TutorialManager& Manager() {
    return *TutorialManager::instance;
}

void PopUp(Node& node) {
    node.SetActive(true);
    // A second call may come while the last pop still runs; its tween would go on changing the
    // scale that is set here.
    KillTweens(node);
    node.SetLocalScale(0.9f);
    TweenScale(node, 1, popUpTime).SetEase(Ease::OutBack);
}

}  // namespace

void UITutorial::Awake() {
    SceneSingleton::Awake();
    const auto& model = GetPlayerModel<TutorialModel>();
    Subscribe(AnyOf(model.isCompleteTutorial, model.isCompleteTutorialGameplay, model.isCompleteTutorialGameplayRandom),
              [this, &model] {
                  if (!model.isCompleteTutorial.Get()) SetImgDark(false);
              });
    DisableAll();
    Subscribe(btnEndTutorial->onClick, [this] { Complete(); });
    Subscribe(btnTabScreen->onClick, [this] {
        // True stands for a battle control, so a tap on the screen does not end a menu step.
        Manager().EndStepTutorial(true);
        DisableBtnTabScreen();
    });
    Subscribe(btnSkipTutorial->onClick, [this] { Skip(); });
}

Node& UITutorial::SkipButton() const {
    return btnSkipTutorial->GetNode();
}

void UITutorial::SetActiveBtnSkip(bool show) {
    SkipButton().SetActive(show);
    // The wordmark and the skip button take turns. Scenes without the mission list have no
    // wordmark to switch.
    if (const auto menu = PopupMissionList::instance) menu->ShowWordmark(!show);
}

void UITutorial::SetActiveTitle(bool show) {
    txtTitle->SetActive(show);
}

void UITutorial::SetActiveBtnTabScreen(bool show) {
    btnTabScreen->SetActive(show);
    for (const auto& hint : txtTabScreen) hint->SetActive(show);
}

void UITutorial::SetImgDark(bool show) {
    imgDark->SetActive(show);
}

void UITutorial::SetText(const std::string& keyText, const TextParams& parameters, bool isLeft) {
    const Sprite background(Manager().IsTutorialForGameplay() ? srChatBoxGameplay : srChatBoxMenu);
    // Both sides get the same picture and text, but only the chosen one pops up. The other is not
    // hidden here; DisableText does that.
    for (const auto& box : imgChatBoxs) box->SetSprite(background);
    for (const auto& label : txt) label->SetKeyAndParameters(keyText, parameters);
    PopUp(isLeft ? *spaceSoldierLeft : *spaceSoldier);
}

bool UITutorial::IsEnableComplete() {
    const TutorialConfigItem& step = *Manager().tutorialCfgCurrent;
    return step.IsHaveTabTutorial(TabTutorial::tap_complete_tut_btn) || step.IsCompleteTutorial();
}

void UITutorial::EnableBtnEnd() {
    const TutorialConfigItem* step = Manager().tutorialCfgCurrent;
    // No row has come yet when the overlay is asked before a tutorial's first fetch ends.
    if (!step) return;
    btnEndTutorial->SetActive(IsEnableComplete());
    // Recorded without waiting for the press, so a player who leaves the battle at this step has
    // it counted already.
    if (step->IsHaveTabTutorial(TabTutorial::tap_complete_tut_btn)) TutorialController::SetDoneTutorialGameplay();
}

void UITutorial::SetPosFinger(int index, Vec2 point, bool isLeft) {
    Finger& finger = *fingers.at(index);
    finger.SetData(point);
    finger.SetDirection(isLeft);
}

void UITutorial::SetPosArrow(int index, Vec2 point, bool isUp) {
    arrowTutorials.at(index)->SetData(point);
    arrowTutorials.at(index)->SetDirection(isUp);
}

void UITutorial::SetParentForFinger(int index, Node& parent) {
    if (fingers.empty()) return;
    Node& finger = fingers.at(index)->GetNode();
    // Only the first loan notes the home. If a hand goes to one parent and then to another, the
    // second call must not take the borrowed parent for the home. One home serves all hands, as
    // InitUITutorial spawns them under the same node.
    if (!parentFinger) parentFinger = finger.Parent();
    finger.SetActive(true);
    finger.SetParent(parent, false);
    // Scale and anchor are set after the move, so that the hand sits at the centre of its new
    // parent at scale 1.
    finger.SetLocalScale(1);
    RectOf(finger).Pin(Anchor::Center);
}

void UITutorial::SetParentForSpaceText(Node& parent) {
    // As with the hands, a repeated loan keeps the first parent as the home.
    if (!parentSolider) parentSolider = spaceSoldier->Parent();
    for (const auto& box : {spaceSoldier, spaceSoldierLeft}) box->SetParent(parent);
}

void UITutorial::RollBackParent() {
    // Emptying the stored home makes a second call do nothing, and lets the next loan note its
    // home afresh. Boxes that were not lent are already there, so moving both is harmless.
    if (const auto home = std::exchange(parentSolider, nullptr)) {
        for (const auto& box : {spaceSoldier, spaceSoldierLeft}) box->SetParent(*home);
    }
    if (const auto home = std::exchange(parentFinger, nullptr)) {
        for (const auto& finger : fingers) finger->GetNode().SetParent(*home, false);
    }
}

void UITutorial::DisableText() {
    spaceSoldier->SetActive(false);
    spaceSoldierLeft->SetActive(false);
}

void UITutorial::DisableFinger(int index) {
    fingers.at(index)->SetActive(false);
}

void UITutorial::DisableArrow(int index) {
    arrowTutorials.at(index)->SetActive(false);
}

void UITutorial::DisableFingerAndArrow() {
    for (const auto& finger : fingers) finger->SetActive(false);
    for (const auto& arrow : arrowTutorials) arrow->SetActive(false);
    // The screen-wide button goes too: left active, it would still take taps after its step has
    // gone.
    DisableBtnTabScreen();
}

void UITutorial::DisableStep() {
    // The title is not touched, so it outlasts a single step; DisableAll takes it away as well.
    DisableText();
    DisableFingerAndArrow();
    SetImgDark(false);
    SetActiveBtnSkip(false);
    btnEndTutorial->SetActive(false);
}

void UITutorial::DisableAll() {
    DisableStep();
    SetActiveTitle(false);
}

void UITutorial::Complete() {
    // Fetched before EndStepTutorial, which may move the manager on to the next row: the tests
    // below concern the row whose button was pressed.
    const TutorialConfigItem& step = *Manager().tutorialCfgCurrent;
    DisableStep();
    Manager().EndStepTutorial(true);

    TutorialController::SetDoneTutorialGameplay();
    if (step.gameModeType == GameModeType::normal) FirebaseController::instance->LogEventTutorialComplete();
    // The type still names the tutorial just played, since neither going on to the next row nor
    // Stop changes it.
    TutorialController::SetDoneTutorialOtherBasic(Manager().tutorialType);
    if (step.IsCompleteTutorial() && step.gameModeType == GameModeType::random)
        TutorialController::SetDoneTutorial(GameModeType::random);
}

// The manager watches the flag, and stops and clears the screen as it is set.
void UITutorial::Skip() {
    // Needed here because Stop leaves the battle's pause as it is. Once the flag has ended the
    // tutorial, LateUpdate no longer pauses the battle again.
    TutorialManager::SetPauseGamePlay(false);
    // The tutorials that start by themselves are recorded by type, the main one and the random
    // mode's by game mode.
    if (Manager().IsOtherBasic()) {
        TutorialController::SetDoneTutorialOtherBasic(Manager().tutorialType);
    } else {
        TutorialController::SetDoneTutorial(Manager().gameModeType);
    }
    FirebaseController::instance->LogEventTutorialComplete();
}

}  // namespace redoubt
