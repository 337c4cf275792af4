// Logging in and out: `PopupSettings::Login`, which the rankings call too.

#include "engine/core/log.h"
#include "framework/scenes/game_reloader.h"
#include "menu/account/cloud_copy.h"
#include "menu/account/popup_choose_data.h"
#include "menu/account/popup_settings.h"
#include "menu/account/server_wait.h"
#include "menu/hub/popup_mission_list.h"
#include "online/server/server_api_controller.h"
#include "player/controllers/setting_controller.h"
#include "player/models/setting_model.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {
namespace {

/// Whoever stays logged in uploads the local saves sooner or later, over a cloud copy that was never taken up.
Task<> BackOut() {
    return ServerAPIController::instance->Logout();
}

/// Keeps the menu from starting tutorials while the saves may still be replaced.
struct TutorialsHeldBack {
    TutorialsHeldBack() { PopupMissionList::SetSkipFindTutorial(true); }
    ~TutorialsHeldBack() { PopupMissionList::SetSkipFindTutorial(false); }
    TutorialsHeldBack(const TutorialsHeldBack&) = delete;
    TutorialsHeldBack& operator=(const TutorialsHeldBack&) = delete;
};

Task<> UseServerData(CloudCopy copy) {
    const bool wasToLogIn = GetPlayerModel<SettingModel>().needToLogin;
    bool isRestored = true;
    try {
        SettingController::SetNeedToLogin(true);
        const TutorialsHeldBack heldBack;
        copy.Apply();
        co_await ReloadNextFrame();
    } catch (const std::exception& error) {
        Log::Error("[account] the cloud copy could not be restored: {}", error.what());
        isRestored = false;
    }
    if (isRestored) co_return;
    // Undone with the login: the mark alone would have the next start log in and upload the local saves over the copy.
    SettingController::SetNeedToLogin(wasToLogIn);
    co_await BackOut();
}

Task<> KeepLocalData() {
    SettingController::SetNeedToLogin(true);
    co_await PlayerModelManager::UploadPlayerData();
}

/// A failed login has been told by the server client; a failure after it ends the login logged out, and throws.
Task<> LogIn() {
    const auto result = co_await ServerAPIController::instance->Login(false);
    if (result.restrictAccess || !result.loginSuccess) co_return;

    const TutorialsHeldBack heldBack;
    std::optional<CloudCopy> copy;
    std::exception_ptr failure;
    try {
        copy = co_await CloudCopy::Download();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await BackOut();
        std::rethrow_exception(failure);
    }

    if (copy->IsEmpty()) {
        co_await KeepLocalData();
    } else {
        PopupChooseData::OpenChooseData(
            copy->models, [copy] { UseServerData(*copy).Forget(); }, [] { KeepLocalData().Forget(); },
            [] { BackOut().Forget(); });
    }
}

/// Once the local saves are wiped the cloud copy is all that is left of them, so an upload that runs is let finish
/// first, or fail as its requests do.
Task<> LogOutAndStartAfresh() {
    co_await WaitUntil([] { return !PlayerModelManager::IsUploading(); });
    co_await ServerAPIController::instance->Logout();
    PlayerModelManager::instance->ClearAllModels();
    GameReloader::instance->Reload();
}

}  // namespace

Task<> PopupSettings::Login() {
    if (ServerAPIController::instance->LoggedInRx().Get()) {
        co_await HoldTheScreen(LogOutAndStartAfresh);
    } else {
        co_await LogIn();
    }
}

}  // namespace redoubt
