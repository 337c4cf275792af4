/*
 * Decides which features are unlocked and tells the player through dialogs and toasts. The
 * condition methods compare cleared stages or unlocked turrets with GeneralConfig. Most of the
 * Show methods take a callback for the step that follows, which lets ShowNotiAfterClearNewStage
 * link several into one sequence. With nothing to show, some run the callback at once and others
 * drop it, which decides where in a sequence a method can stand.
 */
#include "player/controllers/notification_controller.h"

#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "config/tables/stage_config.h"
#include "engine/core/enum_names.h"
#include "engine/core/port.h"
#include "engine/core/text_tools.h"
#include "framework/localization/localization_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/tower_controller.h"
#include "player/ports/dialogs.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {

namespace {

constexpr float cardToastSeconds = 3;

const GeneralConfig& General() {
    return ConfigManager::GetConfig<GeneralConfig>();
}

PlayerDialogsPort& Dialogs() {
    return Port<PlayerDialogsPort>::Get();
}

void Run(const NotificationController::Callback& callback) {
    if (callback) callback();
}

}  // namespace

bool NotificationController::IsInfinitePassCondition() {
    // Any setting other than "all" means that no turrets are required.
    if (General().unlock_requirement_for_infinite_mode() != "all") return true;
    return std::ranges::all_of(GetAllTurret(),
                               [](ObjectIndex turret) { return TowerController::IsUnlockTower(turret); });
}

bool NotificationController::IsSkillCardPassCondition() {
    return StageController::IsClearStage(General().stage_clear_requirement_for_unlock_skill_card());
}

bool NotificationController::IsDailyRewardPassCondition() {
    return StageController::IsClearStage(General().stage_clear_daily_reward());
}

bool NotificationController::IsRandomPassCondition() {
    return StageController::IsClearStage(General().random_mode_unlock_mode_after_clearing_stage());
}

void NotificationController::ShowNotiAfterClearNewStage() {
    *StageController::isOpenClearNewStage = false;
    // The sequence is built from its last step backwards: turrets, then random mode, then the
    // daily reward, whose dialog opens the reward screen. Steps are captured by value, because a
    // dialog may call them after this method has returned.
    const auto openDailyReward = [] { Dialogs().OpenDailyReward(); };
    const auto tellOfDailyReward = [=] { ShowNotiUnlockDailyReward(openDailyReward); };
    ShowUnlockTurret([=] { ShowNotiUnlockRandomMode(tellOfDailyReward); });
}

void NotificationController::ShowUnlockTurret(Callback callback) {
    const int newest = StageController::GetStageMaxUnock(GameModeType::normal);
    std::vector<std::string> names;
    for (ObjectIndex turret : ConfigManager::GetConfig<StageConfig>().GetUnlockTurret(GameModeType::normal, newest)) {
        names.push_back(LocalizationController::Localize("menu_upgrade_" + EnumName(turret) + "_title"));
    }
    // With no new turret the next step runs at once; otherwise the sequence would stop here.
    if (names.empty()) return Run(callback);
    Dialogs().ShowOk({.titleKey = "uitex_unlock_turret_title",
                      .messageKey = "uitex_unlock_turret_desc",
                      .parameters = {JoinText(names, ", ")},
                      .okCallback = std::move(callback)});
}

void NotificationController::ShowNotiUnlockRandomMode(Callback callback) {
    Run(callback);
}

void NotificationController::ShowNotiUnlockDailyReward(Callback callback) {
    // Shown only while the furthest cleared stage is exactly the required one: with a requirement
    // of 5 it appears at 5 and no longer at 6. The callback is dropped otherwise, so this step
    // belongs at the end of a sequence.
    if (!IsDailyRewardPassCondition() || StageController::GetStageMaxClear() != General().stage_clear_daily_reward())
        return;
    Dialogs().ShowOk({.titleKey = "uitex_daily_reward_title",
                      .messageKey = "uitex_daily_reward_desc",
                      .okCallback = std::move(callback)});
}

void NotificationController::ShowNotiUnlockInfiniteMode(Callback callback) {
    // The callback is dropped here too while the mode is locked.
    if (!IsInfinitePassCondition()) return;
    Dialogs().ShowOk({.messageKey = "uitext_unlock_content_desc",
                      .parameters = {LocalizedParameter{"uitext_infinite_mode", {}}},
                      .okCallback = std::move(callback)});
}

void NotificationController::ShowNotiIncreaseIncreaseSpawnCard(int wave) {
    if (!General().IsNotifyIncreaseTimeSpawnItem(wave)) return;
    Dialogs().DisplayRichToast("uitext_random_mode_time_to_add_card_increase_time_notice",
                               {General().random_mode_time_to_add_card_increase_time()}, cardToastSeconds);
}

void NotificationController::ShowRewardFromSubscription() {
    // The list is emptied before the first dialog opens, so a reward is not shown twice, and one
    // that arrives meanwhile stays for the next call. Each reward gets its own dialog.
    for (const auto& reward : std::exchange(*rewardsFromSubscription, {})) Dialogs().ShowReceviedReward({reward});
}

void NotificationController::ShowNotiSaveRecovered(Callback callback) {
    const SaveRecovery recovery = PlayerModelManager::instance->TakeRecovery();
    if (recovery == SaveRecovery::none) return Run(callback);
    // Any outcome other than `none` and `restoredGoodCopy` is told as a partial loss.
    const char* message =
        recovery == SaveRecovery::restoredGoodCopy ? "uitext_save_restored" : "uitext_save_partly_lost";
    Dialogs().ShowOk({.messageKey = message, .okCallback = std::move(callback)});
}

}  // namespace redoubt
