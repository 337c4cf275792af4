/*
 * Decides whether a tutorial step may appear, by asking the running battle, its enemies and the
 * player's progress. IsCanRunTutorial takes the start triggers first and the action trigger after
 * them; both end in a switch over the trigger's kind, which mostly compares one reading with the
 * row's value. TutorialManager asks repeatedly while a step waits, so an answer may turn from
 * false to true between calls. Kinds that a switch does not list count as met and hold no step
 * back.
 */
#include "tutorial/flow/triggers.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/hud/random/item_card_random_presenter.h"
#include "battle/hud/random/ui_gameplay_random_view.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "framework/utils/parsing.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/tower_controller.h"

namespace redoubt {
namespace {

bool IsActionRandomToDev() {
    return GamePlayModeRandomManager::Running() != nullptr;
}

bool IsCanTriggerFinishCooldownCard() {
    return IsActionRandomToDev() && UIGameplayRandomView::Get().IsFinishCooldownCard();
}

bool IsTriggerUnlockTurret(const std::string& name) {
    return TowerController::IsUnlockTower(StaticUtils::StringToEnum<ObjectIndex>(name));
}

bool IsCanTriggerAfterTimeOnWave(int seconds) {
    // The bound itself is too early: with 5, a time of 5.0 fails and 5.1 passes.
    return GamePlayManager::instance && GamePlayManager::instance->timeFromStartWave > static_cast<float>(seconds);
}

/// An infinite amount asks for none.
bool IsTriggerSpawnEnemy(ObjectIndex kind, float amount) {
    const auto enemies = EnemyManager::instance;
    if (!enemies) return false;
    // Infinity needs its own test, as no count reaches it. A finite amount loses its fraction: 2.7
    // becomes 2, so the second spawned enemy is enough.
    return amount == std::numeric_limits<float>::infinity() ||
           static_cast<float>(enemies->GetCountSpawnEnemy(kind)) >= std::trunc(amount);
}

bool IsTriggerKillAllAircraft() {
    const auto isWipedOut = [](ObjectIndex kind) {
        // A kind with a total of 0 passes at once, since 0 >= 0, and does not hold up the others.
        return EnemyManager::instance->GetAmountEnemyDie(kind) >= GamePlayManager::instance->GetTotalAmountEnemy(kind);
    };
    return GamePlayManager::instance && std::ranges::all_of(GetAllAircraft(), isWipedOut);
}

/// The card has come to rest, or has travelled that share of the rail.
bool IsActiveCard(int index, float distance, bool isRandomBox) {
    // The caller must have made sure that the random mode runs, for Running() is null otherwise.
    const ItemCardRandomPresenter* card = GamePlayModeRandomManager::Running()->GetItemCard(index, isRandomBox);
    if (!card) return false;
    if (!card->isRun) return true;

    const int slots = ConfigManager::GetConfig<GeneralConfig>().random_mode_max_card_spawn_in_deck_list();
    // The share travelled falls as indexPoint grows. With 5 slots, indexPoint 2 gives 1 - 2/5 =
    // 0.6, so a distance of 0.5 passes and 0.7 does not. A negative indexPoint counts as 5 and
    // gives 0, which no positive distance meets.
    const int slot = card->indexPoint < 0 ? slots : std::min(card->indexPoint, slots);
    return distance > 0 && distance <= 1 - static_cast<float>(slot) / static_cast<float>(slots);
}

/// Every card that the location's hand or arrow points at has come far enough.
bool IsCanActionCard(float distance, const TutorialConfigItem::LocationTutObject& place) {
    const bool pointsAtSecond =
        place.tut_btn == TabTutorial::tap_card_order_02 || place.tutorial_arrow == TutorialArrow::spawn_card_order_02;
    if (place.tut_btn == TabTutorial::tap_card_order_01 && !IsActiveCard(0, distance, false)) return false;
    if (pointsAtSecond && !IsActiveCard(1, distance, false)) return false;
    return place.tutorial_arrow != TutorialArrow::item_from_random_box || IsActiveCard(0, distance, true);
}

}  // namespace

bool IsCanRunTutorial(const TutorialConfigItem& step, bool isIngoreActionTrigger, float timeFromStart) {
    const auto holds = [timeFromStart](const auto& trigger) { return IsCanPLayTutorial(trigger, timeFromStart); };
    // Ignoring the action trigger lets the manager pick a tutorial by its first row; RunTutorial
    // still waits for that trigger before it shows the step.
    return std::ranges::all_of(step.when_triggers, holds) && (isIngoreActionTrigger || IsCanActionTrigger(step));
}

bool IsCanPLayTutorial(const TutorialConfigItem::WhenTriggerObject& trigger, float timeFromStart) {
    const auto battle = GamePlayManager::instance;
    const auto number = [&trigger] { return StaticUtils::StringToInt(trigger.when_trigger_value); };
    using enum TriggerTutorial;
    switch (trigger.when_trigger) {
        case before_start_wave:
        // A later wave still counts: 3 holds in waves 3, 4 and so on, whereas play_stage below
        // wants its exact number.
        case play_wave: return battle && battle->GetWaveCurrent() >= number();
        case clear_stage: return !battle && StageController::IsClearStage(number());
        case complete_cooldown_change_card: return IsCanTriggerFinishCooldownCard();
        case play_stage: return battle && *GamePlayManager::stage == number();
        case first_carrier_aircraft_landed_at_landing_zone:
            return EnemyManager::instance && EnemyManager::instance->totalAircraftLanedOnWave > 0;
        case unlock_turret: return IsTriggerUnlockTurret(trigger.when_trigger_value);
        case after_time: return timeFromStart > static_cast<float>(number());
        case after_wave: return IsCanTriggerAfterTimeOnWave(number());
        default: return true;
    }
}

bool IsCanActionTrigger(const TutorialConfigItem& step) {
    const auto battle = GamePlayManager::instance;
    const auto enemies = EnemyManager::instance;
    const float value = step.action_to_trigger_value;
    using enum ActiveTriggerTutorial;
    switch (step.action_to_trigger) {
        case kill_enemy:
            return battle && battle->isDoneSetWave && value <= static_cast<float>(enemies->amountDieEnemy.Get());
        // The comparison runs downwards: with 50, a reading of 50 or 30 passes and 51 does not.
        case static_object_remain_hp_per: return battle && value >= battle->GetPecentHpObstacleCurrent();
        case distance_card_move_on_rail: return IsActionRandomToDev() && IsCanActionCard(value, step.location_tuts[0]);
        case spawn_fighter_aircraft_01:
        case spawn_carrier_aircraft_01: return IsTriggerSpawnEnemy(GetObjectIndex(step.action_to_trigger), value);
        case kill_all_aircraft_type_enemy: return IsTriggerKillAllAircraft();
        case carrier_landed: return enemies && value <= static_cast<float>(enemies->totalAircraftLanedOnWave);
        default: return true;
    }
}

}  // namespace redoubt
