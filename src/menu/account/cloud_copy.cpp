#include "menu/account/cloud_copy.h"

#include "framework/scenes/game_reloader.h"
#include "menu/account/server_wait.h"
#include "online/server/server_api_controller.h"
#include "player/models/currency_model.h"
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
    PlayerModelManager::instance->Decode(models, currencies);
}

Task<bool> SaveToCloud() {
    return WaitForServer([] { return Accepted(PlayerModelManager::UploadPlayerData()); }, "uitext_account_save_failed");
}

Task<> ReloadNextFrame() {
    co_await NextFrame();
    GameReloader::instance->Reload();
}

}  // namespace redoubt
