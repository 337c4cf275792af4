#include "app/startup/load_scene_controller.h"

#include <algorithm>

#include "config/config_manager.h"
#include "engine/platform/application.h"
#include "framework/localization/localization_config.h"
#include "framework/localization/localization_controller.h"
#include "framework/popup/transition_effect.h"
#include "player/controllers/currency_special_controller.h"
#include "player/controllers/notification_controller.h"
#include "player/models/setting_model.h"
#include "player/saves/player_model_manager.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

/// Loading takes a few frames, which would make the logo a flicker.
constexpr double logoTime = 0.6;

void LoadTexts(SystemLanguage wanted) {
    const bool supported = std::ranges::count(LocalizationConfig::instance().GetSupportedLanguages(), wanted) > 0;
    LocalizationController::instance->LoadLocalizationData(supported ? wanted : SystemLanguage::English);
}

Task<> TellOfRecoveredSave() {
    NotificationController::ShowNotiSaveRecovered();
    while (PopupManager::countListPopupOpen() > 0) co_await NextFrame();
}

}  // namespace

Task<> LoadSceneController::StartAsync() {
    co_await Delay(logoTime);
    try {
        co_await LoadGame();
    } catch (const SaveFromNewerVersion&) {
        LoadTexts(Application::Language());
        ShowFailure(LocalizationController::Localize(SaveFromNewerVersion::messageKey));
        throw;
    } catch (const std::exception& error) {
        ShowFailure(std::string("The game could not start: ") + error.what());
        throw;
    }
}

Task<> LoadSceneController::LoadGame() {
    ConfigManager::instance->LoadAllConfigs();
    PlayerModelManager::instance->LoadAllModels();
    AudioController::instance->ListenChangeSettingModel();
    LoadTexts(GetPlayerModel<SettingModel>().language.Get());
    co_await TellOfRecoveredSave();
    CurrencySpecialController::instance->Init();
    FillBar();
    TransitionEffect::LoadScene(SceneName::menu);
}

}  // namespace redoubt
