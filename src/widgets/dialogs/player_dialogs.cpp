/*
 * Carries out the requests of the player code's dialogs port by passing each to the popup, toast,
 * loading overlay or dialogs port that handles it. It keeps no state, and the two loading calls
 * need a living `Loading::instance`.
 */
#include "widgets/dialogs/player_dialogs.h"

#include "framework/toast/toast_manager.h"
#include "widgets/dialogs/popup_yes_no_ok.h"
#include "widgets/overlays/loading.h"
#include "widgets/ports/dialogs_port.h"
#include "widgets/rewards/popup_recevied_reward.h"

namespace redoubt {

void PlayerDialogs::ShowOk(Notice notice) {
    // The braces fill `PopupOkConfig` by position, so its fields must keep their order. `okKey` is
    // left out, which gives the button its default caption.
    PopupYesNoOk::ShowOk(notice.messageKey, {notice.titleKey, notice.parameters, std::move(notice.okCallback)});
}

void PlayerDialogs::ShowReceviedReward(std::vector<ObjectReceviedReward> rewards) {
    PopupReceviedReward::ShowReceviedReward(rewards);
}

void PlayerDialogs::OpenDailyReward() {
    Dialogs().OpenDailyReward();
}

void PlayerDialogs::DisplayToast(const std::string& key) {
    ToastManager::DisplayToast(key);
}

void PlayerDialogs::DisplayRichToast(const std::string& key, const TextParams& parameters, float seconds) {
    ToastManager::DisplayToast(key, parameters, true, seconds);
}

void PlayerDialogs::EnableLoading() {
    Loading::instance->EnableLoading();
}

void PlayerDialogs::DisableLoading(std::function<void()> onHidden) {
    Loading::instance->DisableLoading(std::move(onHidden));
}

}  // namespace redoubt
