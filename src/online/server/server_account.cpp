/*
 * Logs the player in and out and sends the account requests: deletion, its cancellation and the
 * nickname. `Login` wraps `TryLogin`, which finds a user id, asks the server and sorts the answer
 * into restricted, refused or accepted. Only an accepted login sets the user token. A deleted
 * account also wipes the local saves through `ClearPlayerData`.
 */
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "framework/json/json.h"
#include "framework/popup/transition_effect.h"
#include "online/analytics/firebase_controller.h"
#include "online/promotion/more_manager.h"
#include "online/server/server_answers.h"
#include "online/server/server_api_controller.h"
#include "player/controllers/setting_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/models/setting_model.h"
#include "player/models/statistic_model.h"
#include "player/saves/player_model_manager.h"
#include "widgets/dialogs/popup_yes_no_ok.h"
#include "widgets/ports/dialogs_port.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {

namespace {

void RecordInstall() {
    auto& statistics = GetPlayerModel<StatisticModel>();
    statistics.installDate = TimeMenuController::UtcNow();
    statistics.installVersion = Application::Version();
    statistics.Save();
}

/// A notice that opened in a scene on its way out would go with it, and let the player past.
bool IsSceneStaying() {
    // The loading scene, the page of other games and a running transition all count as on the way
    // out.
    const std::string& scene = Scenes::ActiveName();
    return scene != SceneName::loading && scene != MoreManager::sceneName && !TransitionEffect::instance->isLoadScreen;
}

}  // namespace

Task<ServerAPIController::LoginResult> ServerAPIController::Login(bool ignoreError) {
    // Thrown outside the `try`, so this reaches the caller even when errors are to be ignored.
    if (loggedIn.Get()) Fail("[server] try to login while you're logged in already");
    try {
        co_return co_await TryLogin();
    } catch (const std::exception& error) {
        Log::Error("[server] login failed, detail below");
        Log::Error("{}", error.what());
    }
    // `ignoreError` silences only the popup: the failure is logged either way, and the caller gets
    // a default result.
    if (!ignoreError) PopupYesNoOk::ShowOk("uitext_common_login_fail");
    co_return LoginResult{};
}

Task<ServerAPIController::LoginResult> ServerAPIController::TryLogin() {
    const std::string storedId = SettingController::GetUID();
    // A stored id skips the Firebase sign-in. `ClearPlayerData` empties that id, so the login
    // after a wipe signs in afresh.
    userId = storedId.empty() ? co_await FirebaseController::SignIn() : storedId;
    const ServerAnswers::LoginAnswer answer = co_await LoginAPI(GenerateAuthCode(), userId);
    const Status code = answer.status;

    // Handled before the general refusal test, because these two give the caller a result with its
    // status instead of an exception. No token is set on this path. A ban keeps the saves, while a
    // deletion wipes them.
    if (code == Status::banned_user || code == Status::deleted_user) {
        while (!IsSceneStaying()) co_await NextFrame();
        if (code == Status::banned_user) {
            Dialogs().OpenBanUser();
        } else {
            Dialogs().OpenDeletedAccount(answer.deletion);
            ClearPlayerData();
        }
        co_return LoginResult{.restrictAccess = true, .loginStatusCode = code};
    }
    if (IsRefusal(code)) Fail("[server] login fail status={}", EnumName(code));
    if (answer.userToken.empty()) Fail("[server] the login's answer has no token");

    // Only a login that the server reports as new records the install, and the record is saved
    // before the token is set.
    if (code == Status::new_login) RecordInstall();
    userTokenRx.Set(answer.userToken);
    Log::Info("[server] login success, info below");
    Log::Info("UID={}", userId);
    co_return LoginResult{.loginSuccess = true, .loginStatusCode = code};
}

Task<ServerAnswers::LoginAnswer> ServerAPIController::LoginAPI(std::string authCode, std::string userId) {
    co_return ServerAnswers::LoginOf(co_await SendForAccount("user/info", authCode, userId));
}

Task<> ServerAPIController::Logout() {
    // The token is dropped before the wait, so it is gone even if signing out of Firebase fails.
    userTokenRx.Set({});
    co_await FirebaseController::SignOut();
}

// Only sends the request and returns the server's status. The local saves stay until a login is
// answered with `deleted_user`.
Task<ServerAPIResponseStatus> ServerAPIController::DeleteAccount(int deleteAfterDays) {
    RequireLogin();
    co_return ServerAnswers::StatusOf(
        co_await SendAsUser("user/out", {{"delay_day", std::to_string(deleteAfterDays)}}));
}

// Takes the code and the account id from the caller and needs no login, because a deleted account
// never gets a token from `TryLogin`.
Task<ServerAPIResponseStatus> ServerAPIController::CancelDeleteAccount(std::string authCode, std::string accountId) {
    co_return ServerAnswers::StatusOf(co_await SendForAccount("user/cancel", authCode, accountId));
}

// Returns the server's status only: storing the new name locally is left to the caller.
Task<ServerAPIResponseStatus> ServerAPIController::PostToChangeNickname(std::string nickname) {
    RequireLogin();
    co_return ServerAnswers::StatusOf(co_await SendAsUser("user/nick", {{"nickname", nickname}}));
}

void ServerAPIController::ClearPlayerData() {
    // Comes first, because the settings written below would otherwise be cleared along with the
    // rest.
    PlayerModelManager::instance->ClearAllModels();
    auto& settings = GetPlayerModel<SettingModel>();
    settings.nickName.Set(SettingModel::RandomNickName());
    settings.isFirstTimePlay = true;
    settings.isReviewShowed = false;
    settings.isChangeNameFirstTime = false;
    // Together with the empty id this leaves the saves tied to no account.
    settings.needToLogin = true;
    settings.UID.clear();
    // The wipe is remembered: once the account is back, by a cancellation here or on another device, the next start
    // logs out of it rather than stay logged in on these blank saves, whose first upload would replace the cloud copy.
    settings.lastLoginStatus = Status::deleted_user;
    settings.Save();
}

}  // namespace redoubt
