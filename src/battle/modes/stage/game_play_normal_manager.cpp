/*
 * Plays a campaign stage from its own copy of the wave table. SetEnemyCfg fills that copy, and the
 * wave limit, the enemy counts and the spawned groups are then read from it, mostly through
 * CurrentWave. Once the waves are over, Victory grades the base's remaining life, stores the
 * result, pays the rewards, reports the play and opens the dialog. Defeat only reports, lets the
 * base finish and opens its own dialog. The order inside Victory and LogDataFirebase matters, as
 * some values must be read before they are overwritten.
 */
#include "battle/modes/stage/game_play_normal_manager.h"

#include "battle/combat/formula.h"
#include "battle/dialogs/popup_defeat.h"
#include "battle/dialogs/popup_victory.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/hud/ui_gameplay_view.h"
#include "battle/modes/stage/stars.h"
#include "config/config_manager.h"
#include "config/tables/enemy_config.h"
#include "config/tables/row_tools.h"
#include "config/tables/stage_config.h"
#include "engine/core/log.h"
#include "framework/common/time_controller.h"
#include "framework/popup/popup_manager.h"
#include "online/analytics/adjust_controller.h"
#include "online/analytics/firebase_controller.h"
#include "online/review/review_manager.h"
#include "player/controllers/ability_controller.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/mission_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/statistic_controller.h"
#include "player/models/statistic_model.h"

namespace redoubt {
namespace {

/// An increase of 0 is a cell left empty.
template <class Number>
Number Factor(Number increase, Number decrease) {
    // The increase is a whole factor and not an addition: 1.5 with a decrease of 0.2 gives 1.3. An
    // empty increase with the same decrease gives 0.8, and two empty cells give 1, which changes
    // nothing.
    return (increase == 0 ? 1 : increase) - decrease;
}

// Without a prompt the action runs at once; otherwise it is handed to the review manager and may
// run after the caller has returned.
void AfterReviewPrompt(const std::function<void()>& action) {
    ReviewManager& review = *ReviewManager::instance;
    review.IsCanShowReviewPopup() ? review.ShowReviewPopup(action) : action();
}

}  // namespace

// Must run before SetMaxWave and CurrentWave, which read this copy. A stage without a row throws
// here.
void GamePlayNormalManager::SetEnemyCfg() {
    enemyCfg = Required(ConfigManager::GetConfig<EnemySpawnConfig>().GetStage(*stage), "stage {} has no waves", *stage);
}

// Don't keep the reference across a call of SetEnemyCfg, which overwrites the copy it was read
// from.
const EnemySpawnConfigItem::WaveObject& GamePlayNormalManager::CurrentWave() const {
    return Required(enemyCfg.GetWave(GetWaveCurrent()), "stage {} has no wave {}", *stage, GetWaveCurrent());
}

void GamePlayNormalManager::SetInitWave() {
    totalEnemyOnWave.Set(CurrentWave().GetAmountEnemy());
    // Without this, kinds from the previous wave that are absent from this one would keep their
    // old amounts.
    dictTotalEachEnemyOnWave.clear();
    for (const auto& [kind, amount] : CurrentWave().GetTotalEachEnemyOnWave()) dictTotalEachEnemyOnWave[kind] = amount;
}

void GamePlayNormalManager::SpawnEnemy() {
    int indexGroup = 0;
    for (const auto& row : CurrentWave().lGroupHaveEnemy) {
        const EnemyConfigItem& enemy = EnemyRow(row.unit_type);
        // All groups of the wave are handed over in one go, each with its own start time and
        // delay, and are numbered from 0 in the order of the rows. An enemy with 100 life, an
        // increase of 2 and a decrease of 0.5 gets 150.
        SpawnGroup({
            .unit_type = row.unit_type,
            .spawn_time_first_enemy = row.spawn_time_first_enemy,
            .spawn_line = row.spawn_line,
            .spawn_enemy_delay_time = row.spawn_enemy_delay_time,
            .unit_num = row.unit_num,
            .indexGroup = indexGroup++,
            .inputHp = enemy.hp_init * Factor(row.unit_hp_increase, row.unit_hp_decrease),
            .moveSpeed = enemy.move_speed * Factor(row.unit_move_speed_increase, row.unit_move_speed_decrease),
            .amountStar = row.star_type,
        });
    }
    if (*stage == 1 && GetWaveCurrent() == 2) FirebaseController::instance->LogEventStage1Wave2Begin();
}

std::string GamePlayNormalManager::SpawnLogHead(ObjectIndex unit) const {
    return fmt::format("normal mode => stage {} waveUI: {} - unit: {} - ", *stage, GetWaveCurrent(), EnumName(unit));
}

// The plain speed of the table. The wave's own speed factors are applied per group in SpawnEnemy.
double GamePlayNormalManager::GetSpeedEnemy(const EnemyConfigItem& enemy) const {
    return enemy.move_speed;
}

void GamePlayNormalManager::DisplayWave() {
    // maxWave is read anew at each change of the wave, not fixed when the subscription is made.
    Subscribe(waveCurrent, [this](int wave) { UIGameplayView::instance->SetTextWave("combat_wave", {wave, maxWave}); });
}

int GamePlayNormalManager::GetStarAchieved() const {
    // A base with 10 life or more earns 3 stars, 5 to 9 earns 2, 1 to 4 earns 1, and 0 earns none.
    return StarsForBaseHp(hpMainBase.Get());
}

void GamePlayNormalManager::Victory() {
    EndStage();
    const int stars = GetStarAchieved();
    // Read before the stars and the unlock are written below, as those record this very victory.
    const bool isFirstVictory = StageController::IsFirstVictory(*stage);
    const StageReward reward = Formula::GetRewardCompleteStage(StageRow(), stars);
    // Empty on a repeated victory, so the loop below pays no items and the dialog gets none to
    // show.
    const auto items = isFirstVictory ? StageRow().firstClearRewards : std::vector<StageConfigItem::FirstClearReward>();

    // Each grant holds in memory when its save fails, and the next save that works writes it: the victory is not lost.
    SaveAndPlayOn(
        [] { MissionController::AddProgress(MissionCategoryType::daily_mission, MissionType::clear_stage, 1, true); });
    TimeController::SetTimeFreeze();
    SaveAndPlayOn([&] { StageController::SetAmountStar(*stage, stars); });
    SaveAndPlayOn([&] { StageController::UnlockStage(*stage + 1); });
    // Paid as one sum, though the dialog receives the parts: 200 gold and a bonus of 50 are paid
    // as 250.
    PayGold(reward.gold + reward.bonus);
    if (isFirstVictory) {
        FirebaseController::instance->LogEventFirstTimeClearStageSpecific(*stage);
        AdjustController::instance->LogStageClearFirstTimeSpecific(*stage);
    }
    // Follows the saving of the stars, so that the event's starEarned already reflects this
    // victory.
    LogDataFirebase(ResultPlayContentType::Clear);
    for (const auto& [item, count] : items) PayItem(GetAbilityType(item), count);
    SaveAndPlayOn([&] { StageController::SetTimeVictoryWithStar(*stage, stars); });

    // Captures by value, because the prompt may call this after the locals of Victory are gone.
    AfterReviewPrompt([=] {
        PopupManager::OpenPopup<PopupVictory>().SetData(stars, reward.gold, reward.bonus, isFirstVictory, items);
    });
    // Started after the grants and not awaited, so the dialog does not depend on the upload.
    UploadProgress().Forget();
}

void GamePlayNormalManager::PayGold(std::int64_t gold) const {
    // Two separate saves, so that a failure of one does not keep the other from being tried.
    SaveAndPlayOn([gold] { CurrencyController::AddCurrencyGold(gold); });
    SaveAndPlayOn([gold] { StatisticController::RecordVictoryNormalModel(gold, 1); });
    FirebaseController::instance->LogEventMoney(
        {.delta = gold, .reason = GetReasonLogFirebase(), .reasonDetail = GetReasonDetail(), .playId = u_play_id});
}

void GamePlayNormalManager::PayItem(AbilityIndex ability, int count) const {
    SaveAndPlayOn([=] { AbilityController::AddAbility(ability, count); });
    FirebaseController::instance->LogEventResource({.ability = ability,
                                                    .delta = count,
                                                    .reason = GetReasonLogFirebase(),
                                                    .reasonDetail = GetReasonDetail(),
                                                    .playId = u_play_id});
}

void GamePlayNormalManager::Defeat() {
    LogDataFirebase(ResultPlayContentType::Lose);
    GamePlayManager::Defeat();
    PopupManager::OpenPopup<PopupDefeat>();
}

void GamePlayNormalManager::LogDataFirebase(ResultPlayContentType result) {
    auto& statistics = GetPlayerModel<StatisticModel>();
    PlayEndEvent event = DescribePlayEnd(result);
    event.bestStageCategory = StageController::GetStageMaxClear();
    // Must be read before AddNormalModePlayed below, or a first play would be reported as a
    // replay.
    event.isReplay = statistics.IsNormalModePlayed(*stage);
    // The score is what this play's remaining life is worth, while starEarned is what is on record
    // for the stage. After a defeat at 0 life the score is 0, whatever was earned earlier.
    event.achieveScore = GetStarAchieved();
    event.starEarned = StageController::GetAmountStar(*stage);
    FirebaseController::instance->LogEventPlayEnd(event);
    statistics.AddNormalModePlayed(*stage);
}

}  // namespace redoubt
