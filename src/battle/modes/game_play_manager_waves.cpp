/*
 * Carries a wave from SetWave through StartWave, which clears the field and counts the new
 * enemies, to ReleaseWave, which waits for the tutorial and then spawns them. Deaths come back
 * through WatchRun to TestWave, which moves on to the next row or ends the table; the base's hp
 * comes back the same way and leads to Defeat. A revive restores hp, clears the field and sets the
 * same row again. The flag isCanSetWave keeps enemies removed by the code itself from counting as
 * a victory, and waveWaits ends the pending wait of a wave that has been replaced.
 */
#include "battle/enemies/enemy_manager.h"
#include "battle/hud/ui_gameplay_view.h"
#include "battle/modes/game_play_manager.h"
#include "config/config_manager.h"
#include "config/developer_switches.h"
#include "config/tables/enemy_config.h"
#include "config/tables/general_config.h"
#include "config/tables/row_tools.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/stream.h"
#include "framework/toast/toast_manager.h"
#include "online/analytics/firebase_controller.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/mission_controller.h"
#include "player/controllers/statistic_controller.h"
#include "widgets/ports/tutorial_port.h"
#include "widgets/scenes/game_scenes.h"

// A wave from its start until it is cleared or lost, and the revive that plays a lost one again.

namespace redoubt {
namespace {

constexpr double secondsBeforeReplay = 1;

// Polled until it holds. With no tutorial in progress it is true at once; during one, both
// conditions must hold together.
bool DoesTutorialAllowWave() {
    const TutorialPort& tutorial = Tutorial();
    return !tutorial.isProgressTutorial() || (tutorial.isWaitRunTutorial() && tutorial.IsCanStartWave1());
}

}  // namespace

void GamePlayManager::WatchRun() {
    // Skip(1) passes over the first value of each stream, so that the tests run on later changes
    // and not on the value present when watching begins.
    disposables.Subscribe(From(EnemyManager::instance->amountDieEnemy).Skip(1), [this] { TestWave(); });
    disposables.Subscribe(From(hpMainBase).Skip(1), [this](int hp) {
        if (hp <= 0) Defeat();
    });
}

void GamePlayManager::SetWave(int wave) {
    timeFromStartWave = 0;
    // The row is set before StartWave, as SetInitWave counts the enemies of waveCurrent. The total
    // is zeroed for the same reason: that count starts afresh.
    waveCurrent.Set(wave);
    totalEnemyOnWave.Set(0);
    Tutorial().StartTutorialOtherBasic();
    StartWave();
}

// The argument is a step, not a wave number: from row 4, NextWave(1) starts row 5.
void GamePlayManager::NextWave(int nextWave) {
    Port<BalanceLogPort>::Get().SetHaveValue();
    SetWave(waveCurrent.Get() + nextWave);
    SaveAndPlayOn(MissionController::Save);
}

void GamePlayManager::StartWave() {
    // The freeze's state is read before DisableFreeze, so that the HUD's countdown is closed only
    // if one was running.
    if (coolDownFreeze.IsCooling()) UIGameplayView::instance->EndCooldownInventory();
    DisableFreeze();
    dictAmountLayer.clear();

    // Removing the enemies counts them as dead, which must not clear the wave.
    isCanSetWave = isDoneSetWave = false;
    EnemyManager& spawner = *EnemyManager::instance;
    spawner.DespawnAllEnemy();
    // Reset after the despawn, which has just raised the count; otherwise remainEnemy would start
    // too low and the wave would clear early.
    spawner.ResetAmountDieEnemy();
    spawner.totalAircraftLanedOnWave = 0;

    SetInitWave();
    // Ends an earlier wave's wait for the tutorial, or a revive's delay, before ReleaseWave takes
    // its own token. Without this, two waits could both go on to start enemies.
    waveWaits.Cancel();
    ReleaseWave().Forget();
}

Task<> GamePlayManager::ReleaseWave() {
    co_await WaitUntil(DoesTutorialAllowWave, waveWaits.Token());
    ShowBannerWave();
    EnemyManager::instance->ResetCountSpawnEnemy();
    SpawnEnemy();
    EnemyManager::instance->CompleteSpawnEnemy();
    // Opened only after all groups are handed over, so that killing the first group quickly cannot
    // clear a wave whose later groups are still to come.
    isCanSetWave = isDoneSetWave = true;
}

void GamePlayManager::ShowBannerWave() const {
    UIGameplayView::instance->SpawnBannerWave("combat_wave_banner", {std::to_string(GetWaveCurrent())});
}

void GamePlayManager::SpawnGroup(const EnemyGroup& group) const {
    EnemyManager::instance->SpawnEnemy(group);
    Log::Debug("{}num: {} - hp: {} -  speed: {} - delay: {}", SpawnLogHead(group.unit_type), group.unit_num,
               group.inputHp, group.moveSpeed, group.spawn_enemy_delay_time);
}

const EnemyConfigItem& GamePlayManager::EnemyRow(ObjectIndex unit) {
    return Required(ConfigManager::GetConfig<EnemyConfig>().GetObj(unit), "{} is no enemy", EnumName(unit));
}

void GamePlayManager::TestWave() {
    // With 20 enemies, the 19th death leaves 1 and returns here, and the 20th goes on. A base
    // without hp returns too, so an enemy dying after the defeat cannot win the wave.
    if (!isCanSetWave || remainEnemy() > 0 || hpMainBase.Get() < 1) return;
    // Closed before moving on, so that a further death notice cannot clear the same wave twice.
    isCanSetWave = false;
    if (waveCurrent.Get() < maxWave) return NextWave(1);

    // Without auto-play, the end of the table goes to EndAllWave in every mode. Under auto-play,
    // an endless mode does so for its first two passes of a run, with the counter at 0 and 1, and
    // leaves for the menu on the third; the stage mode leaves at once.
    if (!AutoPlay::isAutoPlay() || IsContinueValidate()) {
        ++amountLoopWhenValidate;
        return EndAllWave();
    }
    if (gameModeType != GameModeType::normal) ReopenMenuOnThisMode();
    LoadSceneMenuFromGameplay();
}

bool GamePlayManager::IsContinueValidate() const {
    return gameModeType != GameModeType::normal && amountLoopWhenValidate < 2;
}

void GamePlayManager::ReopenMenuOnThisMode() const {
    *menuIndexTab = static_cast<int>(gameModeType);
}

// AddAmountEnemy raises the total during the wave: 20 enemies with 18 dead leave 2, and a carrier
// that brings 3 more makes it 5.
int GamePlayManager::remainEnemy() const {
    return totalEnemyOnWave.Get() - EnemyManager::instance->amountDieEnemy.Get();
}

int GamePlayManager::GetTotalAmountEnemy(ObjectIndex kind) const {
    const auto found = dictTotalEachEnemyOnWave.find(kind);
    return found == dictTotalEachEnemyOnWave.end() ? 0 : found->second;
}

// This is a plain function that returns a task, not a coroutine, so the payment, its exception and
// the end of the pause all happen within the call and not when the task is awaited.
Task<> GamePlayManager::AfterResurrectWithGold() {
    const int price = GetResurrectGold();
    // Asked for before the payment, so that the split into free and paid gold describes the gold
    // about to be spent.
    const GoldUse use = StatisticController::GetGoldUse(price);
    // Paid before the battle goes on: a revive that cannot be saved leaves it lost and paused.
    SpendGold(price);
    isPause.Set(false);
    FirebaseController::instance->LogEventMoneyUse({
        .freeUse = use.free,
        .paidUse = use.paid,
        .reason = GetReasonRessurectedMoneyUseLogFirebase(),
        .reasonDetail = GetReasonDetail(),
        .playId = u_play_id,
    });
    ++amountResurrectedGold;

    const auto& general = ConfigManager::GetConfig<GeneralConfig>();
    return AfterResurrect(general.resurrect_health_after_use_gold(),
                          general.GetReceiveExtraMoneyAfterResurrect(gameModeType));
}

Task<> GamePlayManager::AfterResurrectWithWatchAd() {
    isPause.Set(false);
    ++amountWatchRecory;
    const auto& general = ConfigManager::GetConfig<GeneralConfig>();
    return AfterResurrect(general.ad_resurrect_health_after_watch_ad(),
                          general.ad_receive_extra_money_after_watch_ad());
}

Task<> GamePlayManager::AfterResurrect(float rate, int extraCurrency) {
    StatResurrect();
    // The fraction is dropped: a rate of 0.5 on a base of 5 gives 2, and a rate of 0.1 gives 0.
    const int hp = TruncateTo(rate * static_cast<float>(maxHpMainBase));
    // A revive that leaves the base with nothing loses again, though the value stays what it was.
    hpMainBase.SetAndNotify(hp);
    AddCurrency(extraCurrency);
    // Needed before the despawn: the base has hp again, so the enemies removed here would
    // otherwise count as the wave cleared.
    isCanSetWave = false;
    EnemyManager::instance->DespawnAllEnemy();
    const bool isRandom = gameModeType == GameModeType::random;
    ToastManager::DisplayToast(isRandom ? "uitext_random_mode_revive_reward" : "uitext_revive_reward",
                               {hp, extraCurrency});

    // Waits on the wave's token, so a stage or wave started during the delay cancels this replay
    // instead of being restarted by it.
    co_await Delay(secondsBeforeReplay, waveWaits.Token());
    SetWave(waveCurrent.Get());
}

}  // namespace redoubt
