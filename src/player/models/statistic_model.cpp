/*
 * Keeps the player's running totals and the lists of what has already been recorded, and carries
 * both through a versioned save. AddProgress sends an amount to the counter of its type, while the
 * Is and Add pairs read and extend the lists through Contains and AddOnce. Three methods share
 * goldPaidRx: two move it, and GetGoldUse reads it to split a spending.
 */
#include "player/models/statistic_model.h"

#include "framework/stream/file_stream.h"
#include "player/models/records.h"

#include <limits>

namespace redoubt {

void StatisticModel::AddProgress(StatisticType type, int value) {
    switch (type) {
        case StatisticType::gold_used: return Increase(goldUsed, value);
        case StatisticType::playtime_stack: return Increase(playtimeSeconds, value);
        case StatisticType::item_purchased: return Increase(itemPurchased, value);
        case StatisticType::iap_purchased: return Increase(iapPurchased, value);
        case StatisticType::ads_watched: return Increase(adWatched, value);
        case StatisticType::item_used: return Increase(itemUsed, value);
        // The two price totals are doubles, so the whole number in value is converted before it is
        // added.
        case StatisticType::iap_paid: return iapPaid.Set(iapPaid.Get() + value);
        case StatisticType::iap_paid_USD: return iapPaidUSD.Set(iapPaidUSD.Get() + value);
    }
}

bool StatisticModel::IsNormalModePlayed(int stage) const {
    return Contains(normalStagePlayeds, stage);
}

void StatisticModel::AddNormalModePlayed(int stage) {
    AddOnce(normalStagePlayeds, stage);
}

bool StatisticModel::IsInfiniteModePlayed(LeaderboardType board) const {
    return Contains(infiniteModePlayeds, board);
}

void StatisticModel::AddInfiniteModePlayed(LeaderboardType board) {
    AddOnce(infiniteModePlayeds, board);
}

bool StatisticModel::IsDailyMissionLogged(MissionType mission) const {
    return Contains(dailyMissionCompletedAndLoggeds, mission);
}

void StatisticModel::AddDailyMissionLogged(MissionType mission) {
    AddOnce(dailyMissionCompletedAndLoggeds, mission);
}

GoldUse StatisticModel::GetGoldUse(std::int64_t amount) const {
    // Purchased gold goes first, as far as it reaches. With 30 in goldPaidRx, an amount of 100
    // gives 30 paid and 70 free, and an amount of 20 gives 20 paid and 0 free.
    const std::int64_t paid = std::min(amount, goldPaidRx.Get());
    return {.free = amount - paid, .paid = paid};
}

void StatisticModel::AddGoldPaid(std::int64_t amount) {
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    // The limit is lowered by the amount because adding first could overflow, which is undefined
    // for signed integers. The sign is tested first, since subtracting a negative amount from the
    // largest value would overflow too.
    const bool overflows = amount > 0 && goldPaidRx.Get() > largest - amount;
    goldPaidRx.Set(overflows ? largest : goldPaidRx.Get() + amount);
}

void StatisticModel::SubtractGoldPaid(std::int64_t amount) {
    // With a total of 30, taking away 50 would give -20, so 0 is stored.
    goldPaidRx.Set(std::max<std::int64_t>(0, goldPaidRx.Get() - amount));
}

void StatisticModel::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion(className, version, ModelVersion());
    stream.ReadOrWrite(playtimeSeconds, goldUsed, itemPurchased, iapPurchased);
    // A version 3 save holds the groups up to 3, and the fields of the later groups keep their
    // values. New fields need a new group at the end, because a change to an old group would shift
    // what follows it in existing saves.
    if (version >= 2) stream.ReadOrWrite(adWatched, itemUsed, iapPaid);
    if (version >= 3) stream.ReadOrWrite(amountVictoryNormalModel, totalGoldVictoryNormalNormal);
    if (version >= 4) stream.ReadOrWrite(iapPaidUSD, loginDayCount);
    if (version >= 5) stream.ReadOrWrite(installDate, installVersion);
    if (version >= 6) stream.ReadOrWrite(normalStagePlayeds, infiniteModePlayeds, dailyMissionCompletedAndLoggeds);
    if (version >= 7) stream.ReadOrWrite(goldPaidRx);
    if (version >= 8) stream.ReadOrWrite(isRandomModePlayed);
}

}  // namespace redoubt
