/*
 * Stores the player's gold and fills up energy after loading; gold goes through the file and the
 * dictionary keyed by currency code, energy through neither.
 */
#include "player/models/currency_model.h"

#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "framework/stream/file_stream.h"
#include "player/controllers/time_menu_controller.h"

namespace redoubt {

namespace {

constexpr int fullEnergy = 5;
constexpr const char* goldCode = "currencyGold";

}  // namespace

void CurrencyCooldownItem::OnLoadModel() {
    // Zero is a valid, spent amount; only a negative one, such as the initial -1, becomes 5 and
    // restarts the refill time.
    if (amount.Get() >= 0) return;
    amount.Set(fullEnergy);
    timeLastPlus = TimeMenuController::UtcNow();
}

void CurrencyCooldownItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("CurrencyCooldownItem", version, ModelVersion());
    stream.ReadOrWrite(amount, timeLastPlus);
}

OrderedMap<std::string, std::int64_t> CurrencyModel::GetDicCurrency() const {
    return {{goldCode, currencyGold.Get()}};
}

void CurrencyModel::SetDicCurrency(const OrderedMap<std::string, std::int64_t>& currencies) {
    // Without an entry for gold the current amount stays as it is, rather than becoming zero.
    if (currencies.contains(goldCode)) currencyGold.Set(currencies.at(goldCode));
}

void CurrencyModel::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion(className, version, ModelVersion());
    stream.ReadOrWrite(currencyGold);
}

void CurrencyModel::OnModelInitializing() {
    // Replaces the initial -1 with the configured starting gold.
    currencyGold.Set(ConfigManager::GetConfig<GeneralConfig>().available_gold_from_start_game());
}

void CurrencyModel::OnModelLoaded() {
    currencyEnergy.OnLoadModel();
}

}  // namespace redoubt
