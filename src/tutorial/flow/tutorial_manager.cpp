#include "tutorial/flow/tutorial_manager.h"

#include "battle/abilities/ability_manager.h"
#include "battle/modes/game_play_manager.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/tile_popups/click_tile_popup_manager.h"
#include "config/config_manager.h"
#include "config/developer_switches.h"
#include "engine/core/log.h"
#include "engine/core/stream.h"
#include "framework/camera/camera_controller.h"
#include "framework/common/time_controller.h"
#include "framework/popup/popup_manager.h"
#include "framework/scenes/resolution_controller.h"
#include "framework/utils/input.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/tutorial_controller.h"
#include "player/models/tutorial_model.h"
#include "player/saves/player_model_manager.h"
#include "tutorial/flow/triggers.h"

namespace redoubt {
namespace {

constexpr double startUpDelay = 0.02;

TutorialConfig& Table() {
    return ConfigManager::GetConfig<TutorialConfig>();
}

/// Zero leaves the camera where it is.
float CameraHeightFor(TutorialType type) {
    switch (type) {
        case TutorialType::basic_aircraft: return 1.0625f;
        case TutorialType::carrier_aircraft: return 0.25f;
        case TutorialType::multi_entry: return -0.24f;
        case TutorialType::multi_base: return -0.31f;
        default: return 0;
    }
}

/// The obstacle may have fallen meanwhile, and a player who once left the tutorial half way may own the card already.
bool AsksTheImpossible(const TutorialConfigItem::LocationTutObject& place) {
    constexpr auto card = SkillCardIndex::machine_gun_increase_attack;
    switch (place.tut_btn) {
        case TabTutorial::tap_static_object:
            return ObstacleManager::instance && !ObstacleManager::instance->GetObstacleObject(Vec2i{place.x, place.y});
        case TabTutorial::tap_machine_gun_increase_attack_skill_card_unlock_button:
            return SkillCardController::IsBuyed(card) || !SkillCardController::IsCanBuy(card, 0);
        default: return false;
    }
}

}  // namespace

Task<> TutorialManager::Initialize() {
    disposableTutorial = {};
    Stop();
    co_await Delay(startUpDelay);

    typeOtherBasics = Table().GetAllTutorialOtherNormalBasic();
    const auto& model = GetPlayerModel<TutorialModel>();
    if (StageController::IsClearStage(1) || model.isCompleteTutorialGameplay.Get()) {
        // A disk that cannot be written is shown to the player, and is no reason not to start.
        RunGuarded([] { TutorialController::SetDoneTutorial(GameModeType::normal); });
    } else if (!model.isCompleteTutorial.Get()) {
        Begin(GameModeType::normal, TutorialType::basic, model.isCompleteTutorial);
    }
}

// A battle that plays itself has nobody to teach, and would wait for ever.
void TutorialManager::StartTutorialRandom() {
    if (AutoPlay::isAutoPlay()) return;
    const Observable<bool>& isComplete = GetPlayerModel<TutorialModel>().isCompleteTutorialGameplayRandom;
    if (!isComplete.Get()) Begin(GameModeType::random, TutorialType::random, isComplete);
}

void TutorialManager::StartTutorialOtherBasic() {
    if (isProgressTutorial || AutoPlay::isAutoPlay() || !StageController::IsClearStage(1)) return;
    const std::optional<TutorialType> type = GetTutorialOtherBasicWillRun();
    if (!type) return;

    if (const auto battle = GamePlayManager::instance) {
        ClickTilePopupManager::instance->CloseAllPopup();
        if (type == TutorialType::basic_aircraft) battle->isEnableAirRx.Set(false);
    }
    Begin(GameModeType::normal, *type, TutorialController::IsCompleteTutorialOtherBasicRx(*type));
}

std::optional<TutorialType> TutorialManager::GetTutorialOtherBasicWillRun() const {
    const auto battle = GamePlayManager::instance;
    for (const TutorialType type : typeOtherBasics) {
        if (TutorialController::IsCompleteTutorialOtherBasic(type)) continue;
        const TutorialConfigItem& first = *Table().GetFirstTutorialWithType(type);
        if (battle && battle->gameModeType != first.gameModeType) continue;
        if (IsCanRunTutorial(first, true, timeFromStart)) return type;
    }
    return std::nullopt;
}

void TutorialManager::Begin(GameModeType mode, TutorialType type, const Observable<bool>& isComplete) {
    Withdraw();
    SetGameModeForTutorial(mode);
    SetTutorialType(type);
    indexTutorialCurrent = 0;
    tutorialCfgCurrent = nullptr;
    SetProgressTutorial(true);
    disposableTutorial = isComplete.Subscribe([this](bool complete) {
        if (complete) Stop();
    });
    StartTutorial().Forget();
}

Task<> TutorialManager::StartTutorial() {
    cts.Cancel();
    const CancellationToken token = cts.Token();
    SetRuningTutorial(false);
    SetPauseGamePlay(false);
    const auto* step = co_await Table().GetTutorialConfigItem(gameModeType, tutorialType, indexTutorialCurrent);
    if (token.IsCancelled()) co_return;

    tutorialCfgCurrent = step;
    MoveCamera();
    HandleAbility();
    RunTutorial().Forget();
}

Task<> TutorialManager::RunTutorial() {
    timeFromStart = 0;
    presenter->AwaitStep();
    co_await WaitUntil([this] { return IsCanRunTutorial(*tutorialCfgCurrent, false, timeFromStart); }, cts.Token());
    if (std::ranges::any_of(tutorialCfgCurrent->location_tuts, AsksTheImpossible)) co_return EndTutorial();

    SetRuningTutorial(true);
    SetPauseGamePlay(true);
    presenter->ShowStep();
}

void TutorialManager::MoveCamera() const {
    if (!IsOtherBasic() || !IsTutorialForGameplay() || !CameraController::instance) return;
    CameraController::instance->SetPosMainCamera(0, CameraHeightFor(tutorialType));
}

// No cooldown runs while a step is shown, so the ability that it asks for must be ready before.
void TutorialManager::HandleAbility() const {
    const auto asksFor = [this](AbilityIndex ability) {
        return tutorialCfgCurrent->IsHaveTabTutorial(GetTabTutorial(ability));
    };
    for (const AbilityIndex ability : {AbilityIndex::mine, AbilityIndex::teleport, AbilityIndex::sonic_strike}) {
        if (asksFor(ability)) FinishCooldownAbility(ability);
    }
    if (asksFor(AbilityIndex::mine)) FinishCooldownAbility(AbilityIndex::teleport);
}

void TutorialManager::EndStepTutorial(bool isOnGameplay) {
    if (!isProgressTutorial) {
        if (!isOnGameplay) presenter->HidePointers();
        return;
    }
    presenter->RoolBackParent();
    // Also where the step goes on. Asked for during a battle while a menu step waits, it comes as that step is shown,
    // and the step's own mask is laid after it.
    presenter->SetImgDarkForUITutorial(false).Forget();
    if (tutorialCfgCurrent && tutorialCfgCurrent->isTutorialGamePlay == isOnGameplay) EndTutorial();
}

void TutorialManager::NextStepTutorial() {
    if (isProgressTutorial) EndTutorial();
}

void TutorialManager::NextTutorial() {
    ++indexTutorialCurrent;
    StartTutorial().Forget();
}

void TutorialManager::EndTutorial() {
    presenter->HideStep();
    indexTutorialCurrent + 1 < Table().CountTutorial(gameModeType, tutorialType) ? NextTutorial() : EndAllTutorial();
}

void TutorialManager::EndAllTutorial() {
    Stop();
    SetPauseGamePlay(false);
    TutorialController::SetDoneTutorialOtherBasic(tutorialType);
}

void TutorialManager::CheckCompleteTutorialGameplay() {
    if (!IsTutorialForGameplay()) return;
    // Its steps could not be done in a battle of another mode.
    if (GamePlayManager::instance->gameModeType != gameModeType) return Stop();

    Withdraw();
    indexTutorialCurrent = Table().GetIndexMinTutorialGamePlay(gameModeType);
    StartTutorial().Forget();
}

void TutorialManager::PauseProgressTutorial() {
    if (gameModeType == GameModeType::normal && tutorialType == TutorialType::basic) return;
    disposableTutorial = {};
    Stop();
    SetGameModeForTutorial(GameModeType::normal);
    SetTutorialType(TutorialType::basic);
}

void TutorialManager::Stop() {
    Withdraw();
    SetProgressTutorial(false);
}

void TutorialManager::Withdraw() {
    cts.Cancel();
    SetRuningTutorial(false);
    presenter.emplace(*this).HideAll();
}

bool TutorialManager::IsOtherBasic() const {
    return std::ranges::count(typeOtherBasics, tutorialType) > 0;
}

bool TutorialManager::IsCompleteAllTutorial() const {
    return TutorialController::IsCompleteTutorialBasicNormal() && TutorialController::IsCompleteTutorialRandomMode() &&
           std::ranges::all_of(typeOtherBasics, TutorialController::IsCompleteTutorialOtherBasic);
}

void TutorialManager::SetPauseGamePlay(bool isPause) {
    if (GamePlayManager::instance) GamePlayManager::instance->isPause.Set(isPause);
}

void TutorialManager::FinishCooldownAbility(AbilityIndex ability) {
    if (GamePlayManager::instance) AbilityManager::instance->FinishCooldown(ability);
}

void TutorialManager::Start() {
    // The switch flips on a resize; the value it holds now is no resize.
    Subscribe(From(ResolutionController::instance->notifyChangedResolutionRx).Skip(1), [this] {
        if (isRuningTutorial.Get()) presenter->StartStepTutorial();
    });
}

// Late, so that the back key which ends a step does not also ask the menu to quit.
void TutorialManager::LateUpdate() {
    timeFromStart += TimeController::deltaTimeGame();
    if (CameraController::instance)
        CameraController::instance->SetValDictAllowUpdateCam("tutorial_isprogress", !IsTutorialForGameplay());

    const bool keyWasForDialog =
        std::exchange(wasDialogOpen, PopupManager::instance && PopupManager::countListPopupOpen() > 0);
    if (isWaitRunTutorial() || !IsHaveTutorial()) return;
    if (IsTutorialForGameplay()) {
        // A dialog that was opened just before the step would resume the battle as it closes.
        SetPauseGamePlay(true);
    } else if (StaticUtils::IsPressBackKey() && !keyWasForDialog) {
        NextStepTutorial();
    }
}

}  // namespace redoubt
