/*
 * Reads and changes the gold and energy in `CurrencyModel`; additions and subtractions of gold all
 * end in `SetCurrencyGold`, which stores and saves the new balance.
 */
#include "player/controllers/currency_controller.h"

#include "player/controllers/statistic_controller.h"
#include "player/models/currency_model.h"
#include "player/models/records.h"

namespace redoubt {

std::int64_t CurrencyController::GetCurrencyGold() {
    return GetCurrencyGoldRx().Get();
}

Observable<EncryptLong>& CurrencyController::GetCurrencyGoldRx() {
    return GetPlayerModel<CurrencyModel>().currencyGold;
}

void CurrencyController::AddCurrencyGold(std::int64_t value) {
    // A sum beyond the 64-bit range wraps around, where plain signed addition would be undefined.
    SetCurrencyGold(WrappingAdd(GetCurrencyGold(), value));
}

void CurrencyController::SubCurrencyGold(std::int64_t value) {
    // The statistic takes the amount cut to 32 bits, while the balance moves by the full value.
    StatisticController::AddStatistic(StatisticType::gold_used, Wrap32(value));
    AddCurrencyGold(-value);
}

void CurrencyController::SetCurrencyGold(std::int64_t value) {
    auto& model = GetPlayerModel<CurrencyModel>();
    // Set before the save, so that the save holds the new balance.
    model.currencyGold.Set(value);
    model.Save();
}

Observable<EncryptInt>& CurrencyController::GetCurrencyEnery() {
    return GetPlayerModel<CurrencyModel>().currencyEnergy.amount;
}

DateTime CurrencyController::GetTimeLastPlusEnergy() {
    return GetPlayerModel<CurrencyModel>().currencyEnergy.timeLastPlus;
}

}  // namespace redoubt
