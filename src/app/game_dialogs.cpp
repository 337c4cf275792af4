/*
 * Turns calls on the dialogs port into concrete popups, so that callers need not know their types.
 * Most are opened through PopupManager, and where a popup needs data, it is set on the object that
 * the opening returns. The settings go through a full-screen transition instead. Both cheat tools
 * depend on the developer flag in the start options, and without it those calls do nothing.
 */
#include "app/game_dialogs.h"

#include "app/start_game.h"
#include "devtools/cheats/cheat_panels.h"
#include "devtools/log_controller.h"
#include "framework/popup/transition_effect.h"
#include "menu/account/account_notices.h"
#include "menu/account/popup_review_game.h"
#include "menu/account/popup_settings.h"
#include "menu/missions/popup_daily_reward.h"
#include "menu/shop/popup_shop.h"
#include "menu/tips/popup_help.h"

namespace redoubt {

Task<> GameDialogs::ShowShop(CategoryType category) {
    co_return PopupShop::ShowShop(category);
}

void GameDialogs::OpenSettings() {
    // Nothing waits for the transition here, so the caller is not told when it has finished.
    TransitionEffect::OpenPopupFullScreen<PopupSettings>().Forget();
}

void GameDialogs::OpenHelp() {
    PopupManager::OpenPopup<PopupHelp>();
}

void GameDialogs::OpenDailyReward() {
    PopupManager::OpenPopup<PopupDailyReward>();
}

void GameDialogs::OpenBanUser() {
    PopupManager::OpenPopup<PopupBanUser>();
}

void GameDialogs::OpenDeletedAccount(const PendingDeletion& info) {
    PopupManager::OpenPopup<PopupDeletedAccount>().info = info;
}

void GameDialogs::OpenReviewGame(std::function<void()> onReview, std::function<void()> onCancel) {
    PopupManager::OpenPopup<PopupReviewGame>().SetData(std::move(onReview), std::move(onCancel));
}

void GameDialogs::CheckAllMode() {
    LogController::instance->CheckAllMode();
}

bool GameDialogs::HasCheatTools() const {
    return StartOptions().developer;
}

void GameDialogs::OpenCheatTool() {
    if (HasCheatTools()) PopupManager::OpenPopup<PopupCheatTool>();
}

void GameDialogs::OpenCheatToolGamePlay() {
    if (HasCheatTools()) PopupManager::OpenPopup<PopupCheatToolGamePlay>();
}

}  // namespace redoubt
