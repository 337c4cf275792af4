#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "framework/common/encrypt_int.h"
#include "player/models/base_player_model.h"

#include <cstdint>
#include <string>

namespace redoubt {

/// An amount with the time of its last refill.
struct CurrencyCooldownItem {
    Observable<EncryptInt> amount{-1};
    DateTime timeLastPlus;

    /// Fills an amount that was never set.
    void OnLoadModel();

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(CurrencyCooldownItem, (), (amount, timeLastPlus))

/// The player's purse.
class CurrencyModel final : public BasePlayerModel {
public:
    static constexpr std::string_view className = "CurrencyModel";

    Observable<EncryptLong> currencyGold{-1};
    CurrencyCooldownItem currencyEnergy;  ///< Not in the file: full at every start.

    /// The currencies that the server keeps an account of, by their codes.
    OrderedMap<std::string, std::int64_t> GetDicCurrency() const;
    void SetDicCurrency(const OrderedMap<std::string, std::int64_t>& currencies);

    int ModelVersion() const override { return 1; }
    void ReadOrWrite(IFileStream& stream, int version) override;
    void OnModelInitializing() override;
    void OnModelLoaded() override;
};
BOOST_DESCRIBE_STRUCT(CurrencyModel, (), (currencyGold, currencyEnergy))

}  // namespace redoubt
