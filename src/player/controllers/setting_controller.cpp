/*
 * Each change is written to the shared setting model first and saved right after, so that the save
 * holds the new value.
 */
#include "player/controllers/setting_controller.h"

#include "engine/core/port.h"
#include "player/controllers/leaderboard_controller.h"
#include "player/models/setting_model.h"
#include "player/ports/game_server.h"

namespace redoubt {

namespace {

SettingModel& Model() {
    return GetPlayerModel<SettingModel>();
}

}  // namespace

// The name is in the model and saved before the leaderboard push starts, so the change doesn't
// wait for the server.
void SettingController::ChangeNickName(const std::string& nickName) {
    Model().nickName.Set(nickName);
    Model().Save();
    LeaderboardController::ChangeNickNameSever().Forget();
}

void SettingController::SetNickNameFirstTime() {
    Model().isChangeNameFirstTime = true;
    Model().Save();
}

void SettingController::FirstTimeLogin() {
    Model().isFirstTimePlay = false;
    Model().Save();
}

void SettingController::SetNeedToLogin(bool value) {
    Model().needToLogin = value;
    // The id is taken from the server port whichever `value` is passed, so `false` replaces the
    // stored id too.
    Model().UID = Port<GameServerPort>::Get().UID();
    Model().Save();
}

std::string SettingController::GetUID() {
    return Model().UID;
}

void SettingController::SetLastLoginStatus(ServerAPIResponseStatus status) {
    Model().lastLoginStatus = status;
    Model().Save();
}

void SettingController::UpdateEnableVfx(bool value) {
    Model().isEnableVfxRx.Set(value);
    Model().Save();
}

}  // namespace redoubt
