#include "menu/account/cloud_copy.h"

#include "framework/scenes/game_reloader.h"
#include "menu/account/server_wait.h"
#include "online/server/server_api_controller.h"
#include "player/controllers/setting_controller.h"
#include "player/models/currency_model.h"
#include "player/models/setting_model.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {

Task<CloudCopy> CloudCopy::Download() {
    std::vector<std::string> codes;
    for (const auto& [code, amount] : GetPlayerModel<CurrencyModel>().GetDicCurrency()) codes.push_back(code);
    CloudCopy copy;
    copy.models = co_await ServerAPIController::instance->DownloadPlayerData(PlayerModelManager::GetListModelNames());
    copy.currencies = co_await ServerAPIController::instance->GetCurrency(std::move(codes));
    co_return copy;
}

void CloudCopy::Apply() const {
    // How this device's last login went is the device's own: a copy that an older game sent may still hold a deletion
    // that is long over, which would log the player out at the next start.
    const ServerAPIResponseStatus lastLogin = GetPlayerModel<SettingModel>().lastLoginStatus;
    PlayerModelManager::instance->Decode(models, currencies);
    SettingController::SetLastLoginStatus(lastLogin);
}

Task<bool> SaveToCloud() {
    return WaitForServer([] { return Accepted(PlayerModelManager::UploadPlayerData()); }, "uitext_account_save_failed");
}

Task<> ReloadNextFrame() {
    co_await NextFrame();
    GameReloader::instance->Reload();
}

}  // namespace redoubt
