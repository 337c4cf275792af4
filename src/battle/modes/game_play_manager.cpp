/*
 * Sets a battle up, resets it, ends it, and holds the helpers for paying, saving and reporting
 * that the wave flow calls. Start subscribes the long-lived handlers once and enters StartStage,
 * which a restart enters again. StartStage first drops what the last run left waiting or watching,
 * then rebuilds the field, the HUD, the currency and the base's hp, and then sets wave 1. The
 * watchers of a single run live in disposables, apart from the handlers made in Start, so clearing
 * them leaves those handlers in place.
 */
#include "battle/modes/game_play_manager.h"

#include "battle/abilities/ability_manager.h"
#include "battle/field/field.h"
#include "battle/field/map_controller.h"
#include "battle/field/other_object_manager.h"
#include "battle/hud/ui_gameplay_view.h"
#include "battle/overlay/info_object_presenter.h"
#include "battle/tile_popups/click_tile_popup_manager.h"
#include "config/config_manager.h"
#include "config/developer_switches.h"
#include "config/tables/general_config.h"
#include "config/tables/row_tools.h"
#include "config/tables/stage_config.h"
#include "engine/core/log.h"
#include "engine/core/stream.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "framework/common/time_controller.h"
#include "online/analytics/analytics_events.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/mission_controller.h"
#include "player/controllers/statistic_controller.h"
#include "player/models/tutorial_model.h"
#include "player/ports/analytics.h"
#include "player/saves/player_model_manager.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {

// The class lists BattleState ahead of the three bases that take a reference to it, so it is
// already built when they receive it. The order in the class decides this, not the order written
// here.
GamePlayManager::GamePlayManager(GameModeType mode)
    : BattleState(mode),
      AbilitySelection(static_cast<BattleState&>(*this)),
      ReviveTerms(static_cast<BattleState&>(*this)),
      TurretMove(static_cast<BattleState&>(*this)) {}

void GamePlayManager::Start() {
    Subscribe(Interval(1),
              [] { SaveAndPlayOn([] { StatisticController::AddStatistic(StatisticType::playtime_stack, 1); }); });
    Subscribe(Application::OnPause(), [this](bool paused) { OnApplicationPause(paused); });
    Subscribe(Application::OnQuit(), [this] { OnApplicationQuit(); });
    Subscribe(abilitySelect, [this](AbilityIndex ability) { OnAbilitySelected(ability); });
    // The wave text is bound before StartStage sets the first wave, so that the HUD is there to
    // show it.
    DisplayWave();
    StartStage();
}

void GamePlayManager::Update() {
    AdvanceFreeze();
    AdvanceTurretReturns();
    // Two clocks run side by side: playTime adds the engine's frame time and goes into the play
    // report, while timeFromStartWave adds game time and returns to 0 in SetWave.
    playTime += Time::DeltaTime();
    timeFromStartWave += TimeController::deltaTimeGame();
}

void GamePlayManager::OnApplicationPause(bool paused) {
    // Coming back to the app does not lift the pause; the battle stays paused until something else
    // clears isPause.
    if (paused) isPause.Set(true);
}

void GamePlayManager::OnApplicationQuit() {
    LogDataFirebase(ResultPlayContentType::Draw);
}

void GamePlayManager::OnAbilitySelected(AbilityIndex ability) {
    OtherObjectManager::instance->DespawnAllItemSelect();
    RemoveTowerObjMoveUnlessReturning();
    SpawnItemSelectAbility(ability);
}

void GamePlayManager::StartStage() {
    // This has to come first: the last run's watchers on the base's hp and on the dead count would
    // otherwise react to the values set below.
    ResetRun();
    Tutorial().CheckCompleteTutorialGameplay();
    AudioController::PlayMusic(AudioKey::combat);
    AbilityManager::instance->StartAllCoolAbility();
    ClickTilePopupManager::instance->CloseAllPopup();
    ClearField();
    ResetInterface();
    LayOutField(*stage, gameModeType);
    // Asked after LayOutField, because the answer depends on the aircraft paths of the map just
    // laid out.
    UIGameplayView::instance->SetActiveEnableAirButton(!MapController::instance->GetAllAircraftPath().empty());

    InitCurrency(StageRow().combat_currency_received_init);
    SetEnemyCfg();
    SetMaxWave();
    maxHpMainBase = ConfigManager::GetConfig<GeneralConfig>().main_base_hp();
    hpMainBase.Set(maxHpMainBase);
    ResetControls();

    SetWave(1);
    // The watchers are renewed once the hp and the wave have their starting values, so that setup
    // itself is not taken for a hit or a kill.
    WatchRun();
    Port<BalanceLogPort>::Get().StartLogData();
}

Task<> GamePlayManager::RestartStage() {
    StartStage();
    co_return;
}

void GamePlayManager::EndStage() {
    CriticalOverrides::ClearDataCheat();
    Port<BalanceLogPort>::Get().AddLogData();
    // Saved through SaveAndPlayOn, so that a failed write still lets the popups close and, after a
    // defeat, the pause be set.
    SaveAndPlayOn(MissionController::Save);
    ClickTilePopupManager::instance->CloseAllPopup();
}

void GamePlayManager::Defeat() {
    EndStage();
    // The pause holds the lost battle as it is. A revive lifts it, and so does a new start,
    // through ResetControls.
    isPause.Set(true);
}

const StageConfigItem& GamePlayManager::StageRow() const {
    return Required(ConfigManager::GetConfig<StageConfig>().GetStage(gameModeType, *stage), "there is no {} stage {}",
                    EnumName(gameModeType), *stage);
}

// relay adds both kinds of revive: one paid with gold and two with ads give 3. The play time loses
// its fraction, so 95.9 seconds are reported as 95.
PlayEndEvent GamePlayManager::DescribePlayEnd(ResultPlayContentType result) const {
    return {
        .gameMode = gameModeType,
        .play_result = result,
        .stageOrMap = *stage,
        .wave = GetWaveCurrent(),
        .crystalEarned = combatCoinEarn,
        .playTimeSeconds = static_cast<int>(playTime),
        .relay = amountResurrectedGold + amountWatchRecory,
        .logID = u_play_id,
    };
}

std::string GamePlayManager::GetReasonDetail() const {
    return std::to_string(gameModeType == GameModeType::normal ? *stage : GetWaveCurrent());
}

Task<> GamePlayManager::UploadProgress() {
    // Callers may let this task run unwatched, since a standard exception ends here as a warning
    // instead of reaching them.
    try {
        co_await PlayerModelManager::UploadPlayerData();
    } catch (const std::exception& error) {
        Log::Warning("The player's data could not be uploaded: {}", error.what());
    }
}

void GamePlayManager::ResetRun() {
    runWaits.Cancel();
    disposables.Clear();
    ForgetTurretMoves();
    amountLoopWhenValidate = 0;
    // A new id for each run; the play report and the gold-revive event carry it, which ties them
    // to the same run.
    u_play_id = GenerateLogID();
    buffActivatingRx.Clear();
    amountResurrectedGold = amountWatchRecory = 0;
    amountReceviedGold.Set(ConfigManager::GetConfig<GeneralConfig>().GetAdBuffReceiveGoldLimit(gameModeType));
}

void GamePlayManager::ResetInterface() {
    UIGameplayView& hud = *UIGameplayView::instance;
    hud.DestroyBannerWave();
    DisAbilitySelect(GetSelectAbility(), true);
    hud.InitCooldown();
    hud.SetLockInventory();
    CancelObstacleSelect();
}

void GamePlayManager::ResetControls() {
    isEnableAirRx.Set(false);
    TimeController::SetTimeDefault();
    SetupSpeedGame();
    zoomInCamType.Set(ZoomInCamType::level1);
    isPause.Set(false);
}

bool GamePlayManager::IsBeingTaught() const {
    const auto& tutorials = GetPlayerModel<TutorialModel>();
    switch (gameModeType) {
        case GameModeType::normal: return !tutorials.isCompleteTutorialGameplay.Get();
        case GameModeType::random: return !tutorials.isCompleteTutorialGameplayRandom.Get();
        default: return false;
    }
}

// Auto-play outranks the tutorial: with both on, the speed is speedX3, not speedX2.
void GamePlayManager::SetupSpeedGame() {
    const SpeedUpType speed = IsBeingTaught() ? SpeedUpType::speedX2 : SpeedUpType::normal;
    // The time scale has just been reset, so the HUD must hear also of a choice that stays the same.
    speedUp.SetAndNotify(AutoPlay::isAutoPlay() ? SpeedUpType::speedX3 : speed);
}

void GamePlayManager::BeAttackMainBase() {
    // Logged before the hp drops, because the last point lost brings on Defeat, and EndStage then
    // adds the log's data.
    Port<BalanceLogPort>::Get().AddHpDeducted();
    hpMainBase.Add(-1);
}

void GamePlayManager::ReceviedObjectDestroy(Vec2 worldPos, std::int64_t value) {
    AddCurrency(value);
    // The earned total grows along with the spendable currency. The extra currency of a revive
    // goes through AddCurrency alone and so does not count as earned.
    AddCoinEarn(value);
    InfoObjectPresenter::instance->SpawnRewardDestroy(worldPos, static_cast<float>(value));
}

void GamePlayManager::SaveAndPlayOn(const std::function<void()>& save) {
    try {
        save();
    } catch (const std::exception& error) {
        Log::Warning("[battle] a save failed, and the battle goes on: {}", error.what());
    }
}

void GamePlayManager::SpendGold(int price) {
    const auto spend = [price] { CurrencyController::SubCurrencyGold(price); };
    // A price of 0 takes the forgiving path, where a failed save is only logged. A price of 30
    // goes through SaveTogether, whose exception reaches the caller before it has resumed the
    // battle.
    if (price <= 0) return SaveAndPlayOn(spend);
    PlayerModelManager::instance->SaveTogether(spend);
}

void GamePlayManager::AddAmountAd(int amount) {
    Port<BalanceLogPort>::Get().AddAmountAd(amount);
}

}  // namespace redoubt
