// Logging in and out: `PopupSettings::Login`, which the rankings call too.

#include "framework/scenes/game_reloader.h"
#include "menu/account/cloud_copy.h"
#include "menu/account/popup_choose_data.h"
#include "menu/account/popup_settings.h"
#include "menu/account/server_wait.h"
#include "menu/hub/popup_mission_list.h"
#include "online/server/server_api_controller.h"
#include "player/controllers/setting_controller.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {
namespace {

/// Whoever stays logged in uploads the local saves sooner or later, over a cloud copy that was never offered.
Task<> BackOut() {
    return ServerAPIController::instance->Logout();
}

Task<> ApplyAndReload(CloudCopy copy) {
    copy.Apply();
    SettingController::SetNeedToLogin(true);
    co_await ReloadNextFrame();
}

Task<> UseServerData(CloudCopy copy) {
    PopupMissionList::SetSkipFindTutorial(true);
    const bool isRestored =
        co_await WaitForServer([&copy] { return ApplyAndReload(copy); }, "uitext_account_load_failed");
    PopupMissionList::SetSkipFindTutorial(false);
    if (!isRestored) co_await BackOut();
}

Task<> KeepLocalData() {
    SettingController::SetNeedToLogin(true);
    co_await SaveToCloud();
}

/// Leaves `copy` without a value when the login fails, which the server client tells the player itself.
Task<> LogInAndDownload(std::optional<CloudCopy>* copy) {
    const auto result = co_await ServerAPIController::instance->Login(false);
    if (result.restrictAccess || !result.loginSuccess) co_return;
    PopupMissionList::SetSkipFindTutorial(true);
    *copy = co_await CloudCopy::Download();
}

Task<> LogIn() {
    std::optional<CloudCopy> copy;
    const bool isAnswered =
        co_await WaitForServer([&copy] { return LogInAndDownload(&copy); }, "uitext_account_load_failed");
    if (copy && copy->IsEmpty()) {
        co_await KeepLocalData();
    } else if (copy) {
        PopupChooseData::OpenChooseData(
            copy->models, [copy] { UseServerData(*copy).Forget(); }, [] { KeepLocalData().Forget(); });
    }
    PopupMissionList::SetSkipFindTutorial(false);
    if (!isAnswered) co_await BackOut();
}

Task<> LogOutAndStartAfresh() {
    co_await ServerAPIController::instance->Logout();
    PlayerModelManager::instance->ClearAllModels();
    GameReloader::instance->Reload();
}

}  // namespace

Task<> PopupSettings::Login() {
    if (ServerAPIController::instance->LoggedInRx().Get()) {
        co_await WaitForServer(LogOutAndStartAfresh, "uitext_account_request_failed");
    } else {
        co_await LogIn();
    }
}

}  // namespace redoubt
