// Logging in and out: `PopupSettings::Login`, which the rankings call too.

#include <memory>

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
#include "player/saves/upload_hold.h"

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

/// Shared by the choice's three ways out: nothing goes up until the player has taken one of them.
using Undecided = std::shared_ptr<UploadHold>;

/// `login` is how the login went, which takes the place of whatever status the copy's settings hold.
/// `undecided` holds the uploads back until the reload.
Task<> UseServerData(CloudCopy copy, ServerAPIResponseStatus login, [[maybe_unused]] Undecided undecided) {
    const bool wasToLogIn = GetPlayerModel<SettingModel>().needToLogin;
    bool isRestored = true;
    try {
        SettingController::SetNeedToLogin(true);
        const TutorialsHeldBack heldBack;
        copy.Apply();
        SettingController::SetLastLoginStatus(login);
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

/// The status is settled first, so that neither the next start nor the cloud copy holds a deletion that is over.
Task<> KeepLocalData(ServerAPIResponseStatus login) {
    SettingController::SetNeedToLogin(true);
    SettingController::SetLastLoginStatus(login);
    co_await PlayerModelManager::UploadPlayerData();
}

/// A failed login has been told by the server client; a failure after it ends the login logged out, and throws.
Task<> LogIn() {
    // Held from before the login, whose token would otherwise let an upload through before the hold begins.
    const Undecided undecided = std::make_shared<UploadHold>();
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

    const ServerAPIResponseStatus login = result.loginStatusCode;
    if (copy->IsEmpty()) {
        undecided->Release();
        co_await KeepLocalData(login);
    } else {
        PopupChooseData::OpenChooseData(
            copy->models, [copy, login, undecided] { UseServerData(*copy, login, undecided).Forget(); },
            [login, undecided] {
                undecided->Release();
                KeepLocalData(login).Forget();
            },
            [undecided] { BackOut().Forget(); });
    }
}

/// Once the local saves are wiped the cloud copy is all that is left of them, so an upload that runs is let finish
/// first, or fail as its requests do.
Task<> LogOutAndStartAfresh() {
    co_await PlayerModelManager::UntilUploaded();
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
