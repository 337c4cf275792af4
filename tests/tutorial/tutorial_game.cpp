/*
 * Brings a driven game to the point where one tutorial is due. The constructor prepares and saves
 * the player's progress, restarts, and leaves the game in the menu; Enter then goes to the scene
 * where the lesson plays, and FollowTo walks to a named step. The lesson's config rows give both
 * the stage to unlock and the number of steps.
 */
#include "tutorial/tutorial_game.h"

#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "engine/core/log.h"
#include "framework/popup/popup_manager.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/tutorial_controller.h"
#include "player/models/tutorial_model.h"
#include "player/saves/player_model_manager.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {

TutorialGame::TutorialGame(TutorialType type, DriverOptions options)
    : GameDriver(std::move(options), {}, Tutorials::shown), type(type) {
    SettleInMenu();
    // A new player's save already suits the main tutorial, so it needs neither the unlocking nor
    // the restart below.
    if (type == TutorialType::basic) return;

    FinishAllTutorials();
    StageController::UnlockStage(StageToReach(), true);
    auto& model = GetPlayerModel<TutorialModel>();
    model.isCompleteTutorialGameplayRandom.Set(type != TutorialType::random);
    // This comes after FinishAllTutorials, which would otherwise mark this lesson as done too.
    TutorialController::IsCompleteTutorialOtherBasicRx(type).Set(false);
    model.Save();
    Restart();
    SettleInMenu();
}

TutorialConfig::Rows TutorialGame::Steps() const {
    const GameModeType mode = type == TutorialType::random ? GameModeType::random : GameModeType::normal;
    return ConfigManager::GetConfig<TutorialConfig>().GetTutorialWithGameMode(mode, type);
}

int TutorialGame::StageToReach() const {
    if (type == TutorialType::random)
        return ConfigManager::GetConfig<GeneralConfig>().random_mode_unlock_mode_after_clearing_stage() + 1;
    // With a first trigger of clear_stage and "4", stage 5 must be open; with another trigger and
    // "4", stage 4 is enough. std::stoi throws if the text does not start with a number.
    const auto& [trigger, stage] = Steps().front()->when_triggers.front();
    return std::stoi(stage) + (trigger == TriggerTutorial::clear_stage ? 1 : 0);
}

void TutorialGame::SettleInMenu() {
    UntilScene(SceneName::menu);
    Wait(1);
    while (PopupManager::countListPopupOpen() > 0) {
        CanTap("PopupYesNoOk/btnOk") ? Tap("PopupYesNoOk/btnOk") : PressKey("Escape");
        Wait(1);
    }
}

void TutorialGame::Enter() {
    if (type == TutorialType::basic || type == TutorialType::skill_card) return;
    if (type == TutorialType::random) Tap("btnRandomMode");
    Tap("btnStart");
    UntilScene(type == TutorialType::random ? SceneName::random : SceneName::gameplay, 30);
}

void TutorialGame::FollowTo(std::string_view mission) {
    while (AwaitHand(*this)) {
        // The check comes before the tap, so the wanted step is still on the screen on return.
        if (Mission() == mission) return;
        FollowHand(*this, 1);
    }
    Fail("the step {} never came", mission);
}

int TutorialGame::StepCount() const {
    return static_cast<int>(Steps().size()) - (type == TutorialType::basic ? 1 : 0);
}

bool TutorialGame::IsRecordedAsDone() const {
    if (type == TutorialType::basic) return TutorialController::IsCompleteTutorialBasicNormal();
    if (type == TutorialType::random) return TutorialController::IsCompleteTutorialRandomMode();
    return TutorialController::IsCompleteTutorialOtherBasic(type);
}

}  // namespace redoubt
