#pragma once

#include "config/enums/abilities.h"
#include "config/enums/missions.h"
#include "config/enums/objects.h"
#include "config/enums/skill_cards.h"
#include "config/enums/upgrades.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace redoubt {

struct ShopConfigItem;

/// Gold gained or spent. The ids tie it to the other events of the same battle, achievement, sale or ad.
struct MoneyEvent {
    bool isGet = true;
    std::int64_t delta = 0;
    std::string reason{};
    std::string reasonDetail{};
    bool isFree = true;
    std::string playId{}, achvId{}, saleId{}, adId{};
};

/// Ability items gained or used.
struct ResourceEvent {
    bool isGet = true;
    AbilityIndex ability = AbilityIndex::none;
    int delta = 0;
    std::string reason{};
    std::string reasonDetail{};
    std::string playId{}, achvId{}, saleId{}, adId{};
};

/// One spending, to be reported as its free and its paid part.
struct MoneyUseEvent {
    std::int64_t freeUse = 0;
    std::int64_t paidUse = 0;
    std::string reason{};
    std::string reasonDetail{};
    std::string playId{}, achvId{}, saleId{};
};

/// An attribution event that the store has already begun for a purchase: its own token and its parameters.
struct AttributionParams {
    std::string token;
    std::map<std::string, std::string> callbackParameters{};
};

/// A store purchase with the player's counters, for attribution.
struct PurchaseAttribution {
    std::string productId;
    std::string currencyCode;
    double price = 0;
    double paidTotal = 0;
    int iapBought = 0;
    int highestStage = 0;
    int playtimeSeconds = 0;
    std::int64_t goldUsed = 0;
    int itemCount = 0;
    std::optional<AttributionParams> eventParams;
};

/// What progression reports to analytics and attribution. As it stands it reports nothing.
/// A report never interrupts a purchase, so an implementation logs its own failures.
class AnalyticsPort {
public:
    virtual ~AnalyticsPort() = default;

    virtual void LogEventAchievement(ObjectIndex, UpgradeType, int /*level*/, const std::string& /*logId*/) noexcept {}
    /// The object itself was bought.
    virtual void LogEventAchievement(ObjectIndex, UpgradeType, const std::string& /*logId*/) noexcept {}
    virtual void LogEventAchievement(SkillCardIndex, int /*level*/, const std::string& /*logId*/) noexcept {}
    virtual void LogEventAchievement(MissionCategoryType, MissionType, const std::string& /*logId*/) noexcept {}

    virtual void LogEventMoney(const MoneyEvent&) noexcept {}
    virtual void LogEventMoneyUse(const MoneyUseEvent&) noexcept {}
    virtual void LogEventResource(const ResourceEvent&) noexcept {}

    virtual void LogEventPurchase(float /*priceUSD*/, const std::string& /*saleId*/) noexcept {}
    virtual void LogEventSaleHistory(const ShopConfigItem&, float /*priceUSD*/, bool /*isFirstPurchase*/,
                                     const std::string& /*saleId*/) noexcept {}
    virtual void UpdateFirstPurchaseShopCash() noexcept {}
    virtual void UpdateLastPurchaseShopCash() noexcept {}
    virtual void LogIAP(const PurchaseAttribution&) noexcept {}
};

/// A random id of letters and digits that ties the events of one purchase or achievement together.
std::string GenerateLogID(int size = 10);

}  // namespace redoubt
