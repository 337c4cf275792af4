#include "online/analytics/analytics_events.h"

#include <fmt/core.h>

#include "engine/core/numbers.h"

namespace redoubt {

void AdvertisementLog::AdSkip(std::string type) {
    tag = "Skip";
    adType = std::move(type);
}

void AdvertisementLog::AdFail(std::string type, std::string network, std::string unitId, std::string code,
                              std::string info) {
    tag = "Fail";
    adType = std::move(type);
    adNetwork = std::move(network);
    adUnitId = std::move(unitId);
    errorCode = std::move(code);
    errorInfo = std::move(info);
}

void AdvertisementLog::AdPaid(std::string type, std::string network, std::string unitId, std::int64_t revenueMicros) {
    tag = "Impression";
    adType = std::move(type);
    adNetwork = std::move(network);
    adUnitId = std::move(unitId);
    adRevenue = static_cast<double>(revenueMicros) * MICRO_NUMBER;
}

void AdvertisementLog::SetReward(const RewardAmounts& rewards) {
    // Not quite JSON: the reports expect a comma after the last entry too.
    reward = "[{";
    for (const auto& [name, amount] : rewards) reward += fmt::format("\"{}\": {},", name, ShortestText(amount));
    reward += "}]";
}

}  // namespace redoubt
