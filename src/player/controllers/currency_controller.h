#pragma once

#include "engine/core/date_time.h"
#include "engine/core/observable.h"
#include "framework/common/encrypt_int.h"

#include <cstdint>

namespace redoubt {

/// Gold and energy. Every change of gold is saved at once; nothing here checks that the player can afford it.
class CurrencyController {
public:
    static std::int64_t GetCurrencyGold();
    static Observable<EncryptLong>& GetCurrencyGoldRx();
    static void AddCurrencyGold(std::int64_t value);
    /// Counts as gold used, and may leave a debt.
    static void SubCurrencyGold(std::int64_t value);
    static void SetCurrencyGold(std::int64_t value);

    static Observable<EncryptInt>& GetCurrencyEnery();
    static DateTime GetTimeLastPlusEnergy();

    // Energy is free: it is always full, whatever spends or grants it.
    static void SubCurrencyEnergy(int) {}
    static void AddCurrencyEnegry(int) {}
    static void RecoverEnergy() {}
    static void SetLastTimePlusEnergy() {}
};

}  // namespace redoubt
