#include "app/startup/load_scene_controller.h"

#include <algorithm>

#include "config/config_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "framework/localization/localization_config.h"
#include "framework/localization/localization_controller.h"
#include "framework/popup/transition_effect.h"
#include "online/analytics/firebase_controller.h"
#include "online/notifications/system_notification_controller.h"
#include "online/promotion/more_manager.h"
#include "online/server/server_api_controller.h"
#include "online/terms/term_and_condition_manager.h"
#include "online/terms/term_and_condition_view.h"
#include "player/controllers/currency_special_controller.h"
#include "player/controllers/notification_controller.h"
#include "player/models/setting_model.h"
#include "player/saves/player_model_manager.h"
#include "player/saves/upload_hold.h"
#include "tutorial/flow/tutorial_manager.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

/// The analytics and the more-games lists take longer to come than the game takes to load, a few frames. Without
/// this moment the page could never be shown, nor the first title reported, at any start.
constexpr double outsideServicesPatience = 0.6;

void LoadTexts(SystemLanguage wanted) {
    const bool supported = std::ranges::count(LocalizationConfig::instance().GetSupportedLanguages(), wanted) > 0;
    LocalizationController::instance->LoadLocalizationData(supported ? wanted : SystemLanguage::English);
}

Task<> TellOfRecoveredSave() {
    NotificationController::ShowNotiSaveRecovered();
    while (PopupManager::countListPopupOpen() > 0) co_await NextFrame();
}

bool ShowMoreGames() {
    MoreManager& more = MoreManager::Instance();
    return more.CheckMoreGame() && more.LoadMoreGameScene([] { Scenes::Load(SceneName::menu); }, LoadSceneMode::Single);
}

/// It asks the player to sign in once more, who may well decline.
Task<> DeleteSignInUser() {
    try {
        co_await FirebaseController::DeleteUser();
    } catch (const std::exception& error) {
        Log::Error("the sign-in user was not deleted: {}", error.what());
    }
}

}  // namespace

Task<> LoadSceneController::StartAsync() {
    const double servicesStarted = Time::SinceStartup();
    MoreManager::Instance().Init(Application::Identifier());
    ConfigManager::instance->LoadAllConfigs();
    PlayerModelManager::instance->LoadAllModels();
    AudioController::instance->ListenChangeSettingModel();
    LoadTexts(GetPlayerModel<SettingModel>().language.Get());
    co_await TellOfRecoveredSave();
    co_await TermAndConditionManager::Instance->OpenTerm();
    SetValueNotice();
    SystemNotificationController::instance->Init();
    CurrencySpecialController::instance->Init();
    co_await TutorialManager::instance->Initialize();
    FillBar();
    if (GetPlayerModel<SettingModel>().needToLogin && !ServerAPIController::instance->LoggedInRx().Get())
        Login().Forget();
    co_await Delay(std::max(0.0, servicesStarted + outsideServicesPatience - Time::SinceStartup()));
    FirebaseController::instance->LogEventFirstTitle();
    if (!ShowMoreGames()) TransitionEffect::LoadScene(SceneName::menu);
}

void LoadSceneController::SetValueNotice() {
    auto& settings = GetPlayerModel<SettingModel>();
    // Taken, not read: a reload must not put them back over what the player has chosen since.
    if (const auto notice = std::exchange(*TermAndConditionView::enableNotice, {})) settings.notice.Set(*notice);
    if (const auto night = std::exchange(*TermAndConditionView::enableNightNotice, {}))
        settings.noticeNight.Set(*night);
    // A disk that cannot be written is shown to the player, and is no reason not to start.
    RunGuarded([&] { settings.Save(); });
}

Task<bool> LoadSceneController::Login() {
    const ServerAPIController::LoginResult result = co_await ServerAPIController::instance->Login(true);
    auto& settings = GetPlayerModel<SettingModel>();
    const bool followsDeletion = settings.lastLoginStatus == ServerAPIResponseStatus::deleted_user;
    if (result.loginSuccess && followsDeletion) {
        // Logged in on the blank saves until the logout, which may first wait for the player to sign in again: nothing
        // of them goes up meanwhile.
        const UploadHold blankSaves;
        settings.needToLogin = false;
        if (result.loginStatusCode == ServerAPIResponseStatus::new_login) co_await DeleteSignInUser();
        co_await ServerAPIController::instance->Logout();
    }
    // Neither a failed login nor a ban tells that the account is back: the start whose login goes through must still
    // log out of it, while the local saves are blank.
    if (result.loginSuccess || !followsDeletion) settings.lastLoginStatus = result.loginStatusCode;
    settings.Save();
    co_return !result.restrictAccess;
}

}  // namespace redoubt
