/*
 * Runs the developers' content check and starts the balance log and its upload. CheckAllMode
 * gathers spawn faults first and layout differences after them in the controller's own report
 * lists, and LogData hands both lists to the popup and empties them. StartGGSheet runs detached
 * from Start, so it handles a failed sign-in itself.
 */
#include "devtools/log_controller.h"

#include "config/config_manager.h"
#include "config/developer_switches.h"
#include "config/files/map_layout_read_write_manager.h"
#include "devtools/validator/layout_changes.h"
#include "devtools/validator/popup_validate_data.h"
#include "devtools/validator/spawn_checks.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "framework/popup/popup_manager.h"
#include "framework/toast/toast_manager.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {
namespace {

/// The reference copies are not packaged: they lie beside the maps' sources.
void LoadReferenceLayouts(const std::string& contentFolder) {
    if (contentFolder.empty()) return;
    // A failure ends here with a log line, so CheckAllMode still goes on to the comparison and to
    // LogData.
    try {
        MapLayoutReadWriteManager sources;
        sources.ReadMapLayout_editor(true, contentFolder + "/maps");
        for (GameModeType mode : enumValues<GameModeType>)
            ConfigManager::GetMapLayoutConfig(mode, true) = std::move(sources.GetMapLayoutConfig(mode, true));
    } catch (const std::exception& error) {
        Log::Error("[VALIDATE DATA] the reference layouts could not be read: {}", error.what());
    }
}

}  // namespace

void LogController::Start() {
    if (!settings.isEnableLogData) return;
    log.ReadDataGameplay();
    sheets.ggCfg = GoogleSheetConfig::Load();
    if (sheets.ggCfg.IsSet()) StartGGSheet().Forget();
}

Task<> LogController::StartGGSheet() {
    co_await WaitUntil(PlayerModelManager::IsLoaded);
    sheets.GetUserName();
    try {
        co_await sheets.StartGoogle();
    } catch (const std::exception& error) {
        Log::Error("[SHEET] the sign-in failed: {}", error.what());
    }
}

void LogController::CheckAllMode() {
    if (!settings.isEnableValidateData || AutoPlay::isAutoPlay()) return;

    bool isError = false;
    // The |= evaluates its right side in every round, so a fault in one mode does not keep the
    // modes after it from being checked.
    for (GameModeType mode : enumValues<GameModeType>) isError |= IsErrorDataEnemySpawn(mode, *this);
    if (isError) {
        ToastManager::DisplayNoLocalizedToast("Please check log error with title [ERROR PATH] or [VALIDATE DATA]");
    } else {
        Log::Info("[VALIDATE DATA] Data correct!");
    }

    // Has to come before DataChange, which compares with the copies loaded here. Differences do
    // not touch isError, so the message above speaks of the spawn check alone.
    LoadReferenceLayouts(settings.contentFolder);
    for (GameModeType mode : enumValues<GameModeType>) DataChange(mode, *this);
    LogData().Forget();
}

bool LogController::IsErrorDataEnemySpawnNormal() {
    return settings.isEnableValidateData && IsErrorDataEnemySpawn(GameModeType::normal, *this);
}

Task<> LogController::LogData() {
    if (!errors.empty() || !changeDatas.empty())
        PopupManager::OpenPopup<PopupValidateData>().SetData(errors, changeDatas);
    // Emptied so that the next check does not show these findings again.
    errors.clear();
    changeDatas.clear();
    co_return;
}

}  // namespace redoubt
