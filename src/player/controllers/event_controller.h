#pragma once

#include "config/enums/shop.h"
#include "engine/core/global.h"
#include "engine/core/observable.h"

#include <string>

namespace redoubt {

struct EventEndlessDetailModelItem;
struct EventEndlessModelItem;
struct EventEndlessRewardConfigItem;
struct EventOfferConfigItem;
struct EventOfferDetailModelItem;
struct EventOfferModelItem;

/// The time-limited events: a list of offers and an endless chain of rewards. Purchases are counted per event id, so
/// an event that returns under a new id starts afresh. Buying and claiming check neither limits nor dates.
class EventController {
public:
    /// Each flips when one of its items sells out.
    static inline Global<Observable<bool>> notifyCompletePurchasedOffer;
    static inline Global<Observable<bool>> notifyCompletePurchasedEndlessReward;

    static std::string GetBlackFridayOfferId();
    /// Null when the table has no such row.
    static EventOfferModelItem* GetEventOfferItem(const std::string& index);
    static EventOfferDetailModelItem& GetEventOfferDetailModelItem(const std::string& eventId,
                                                                   const std::string& index);
    static bool IsCanBuyEventOffer(const std::string& index);
    static bool IsCanBuyEventOffer(const EventOfferConfigItem& row);
    /// Counts a purchase; `IAPController` grants the package.
    static void BuyEventOffer(const std::string& index);
    static bool IsEventOfferAvailable(EventIndex event);
    static bool IsCompletedEventOffer(EventIndex event);
    static bool IsCanOpenEventOffer(EventIndex event);

    static std::string GetBlackFridayEndlessId();
    /// Null when the table has no such row.
    static EventEndlessModelItem* GetEventEndlessRewardItem(const std::string& index);
    static EventEndlessDetailModelItem& GetEventEndlessDetailModelItem(const std::string& eventId,
                                                                       const std::string& index);
    static bool IsCanClaimEventEndlessReward(const std::string& index);
    static bool IsCanClaimEventEndlessReward(const EventEndlessRewardConfigItem& row);
    /// Counts a claim, and grants the package unless the step is sold in the store.
    static void ClaimEventEndlessReward(const std::string& index);
    static bool IsEventEndlessAvailable(EventIndex event);
    static bool IsCompletedEventEndless(EventIndex event);
    static bool IsCanOpenEventEndless(EventIndex event);

    /// Counts a product that the store has sold.
    static void BuyItemEventByCash(const std::string& productId, EventIndex event);
    /// Gives the player what an offer or a step holds.
    static void GrantPackage(const std::string& index);
};

}  // namespace redoubt
