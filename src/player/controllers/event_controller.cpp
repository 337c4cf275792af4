/*
 * Runs two limited events, a list of offers and a chain of rewards, on one shared template,
 * `Ledger`. The constants `offers` and `chain` tell it which event, records and key to use, and
 * most public methods only forward to them. A purchase is filed under its product and then under
 * the event id, and the limit in the product's row is compared with that count. A store sale
 * enters through `BuyItemEventByCash`, which turns the product id into a row index and then counts
 * it like any other purchase.
 */
#include "player/controllers/event_controller.h"

#include "config/config_manager.h"
#include "config/tables/event_configs.h"
#include "engine/core/log.h"
#include "player/controllers/required.h"
#include "player/controllers/reward_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/models/event_models.h"
#include "player/models/records.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {

namespace {

const EventGeneralConfigItem& EventRow(EventIndex event) {
    return Required(ConfigManager::GetConfig<EventGeneralConfig>().GetItem(event), "event row", event);
}

/// The bookkeeping that the offer list and the reward chain share.
template <class Table, class Model, class Record>
struct Ledger {
    // Purchases are filed under this event's id, whichever event a method below is asked about.
    EventIndex ownEvent;
    // `Item` hands out pointers into this deque. Appending to a deque leaves references to its
    // elements valid, which a vector would not promise.
    std::deque<Record> Model::* records;
    std::string Record::* key;

    static const Table& Products() { return ConfigManager::GetConfig<Table>(); }
    static const EventProduct& Product(const std::string& index) {
        return Required(Products().GetItem(index), "event product", index);
    }
    static const EventProduct& SoldProduct(const std::string& productId) {
        return Required(Products().GetItemWithProductId(productId), "event product", productId);
    }

    // For a product that the table no longer lists, an old record is still found but no new one is
    // made, so the result can be null. A listed product gets its record on first use.
    Record* Item(const std::string& index) const {
        auto& model = GetPlayerModel<Model>();
        if (!Products().GetItem(index)) return FindRecord(model.*records, key, index);
        return &FindOrSaveRecord(model, model.*records, key, index);
    }

    auto& Detail(const std::string& eventId, const std::string& index) const {
        // `try_emplace` leaves an existing entry alone and adds one only for an event id not seen
        // before. Even a question such as `IsLeft` can therefore create a record and save the
        // model.
        const auto [entry, isNew] = Required(Item(index), "event product", index).dictDetail.try_emplace(eventId);
        if (isNew) GetPlayerModel<Model>().Save();
        return entry->second;
    }

    /// The purchases in the event's current run.
    Observable<int>& Count(const std::string& index) const {
        // The event id is read from the config at each call, so a new id leads to a new entry at
        // once.
        return Detail(EventRow(ownEvent).event_id, index).amountBuyedRx;
    }

    // With a limit of 3, counts 0 to 2 leave the product open and 3 closes it.
    bool IsLeft(const EventProduct& row) const { return Count(row.index).Get() < row.buy_limit_count; }

    static bool IsAvailable(EventIndex event) {
        // An event without products is never available, whatever its dates, and its row is not
        // needed to say so.
        if (Products().GetItems(event).empty()) return false;
        const DateTime now = TimeMenuController::UtcNow();
        // The opening instant belongs to the event and the closing instant does not, so
        // back-to-back runs would not overlap.
        return EventRow(event).DayOpenUTC() <= now && now < EventRow(event).DayCloseUTC();
    }

    bool IsCompleted(EventIndex event) const {
        // True as well for an event without products; `IsCanOpen` still refuses that one, because
        // `IsAvailable` is false for it.
        return std::ranges::none_of(Products().GetItems(event), [&](const EventProduct* row) { return IsLeft(*row); });
    }

    /// Asks all three, so that the event's records exist from the first look, whatever the answer.
    bool IsCanOpen(EventIndex event) const {
        const bool isReached = StageController::IsUnlockStage(EventRow(event).stage_require, GameModeType::normal);
        const bool isRunning = IsAvailable(event);
        const bool isSoldOut = IsCompleted(event);
        return isReached && isRunning && !isSoldOut;
    }
};

// Holds pointers to members and no player data. The model is fetched anew at each call, so nothing
// here goes stale when the models are replaced.
constexpr Ledger<EventOfferConfig, EventOfferModel, EventOfferModelItem> offers{
    EventIndex::black_friday_offer, &EventOfferModel::offerItems, &EventOfferModelItem::index};
constexpr Ledger<EventEndlessRewardConfig, EventEndlessModel, EventEndlessModelItem> chain{
    EventIndex::black_friday_reward, &EventEndlessModel::itemClaims, &EventEndlessModelItem::itemId};

}  // namespace

std::string EventController::GetBlackFridayOfferId() {
    return EventRow(offers.ownEvent).event_id;
}

EventOfferModelItem* EventController::GetEventOfferItem(const std::string& index) {
    return offers.Item(index);
}

EventOfferDetailModelItem& EventController::GetEventOfferDetailModelItem(const std::string& eventId,
                                                                         const std::string& index) {
    return offers.Detail(eventId, index);
}

bool EventController::IsCanBuyEventOffer(const std::string& index) {
    return offers.IsLeft(offers.Product(index));
}

bool EventController::IsCanBuyEventOffer(const EventOfferConfigItem& row) {
    return offers.IsLeft(row);
}

void EventController::BuyEventOffer(const std::string& index) {
    Increase(offers.Count(index), 1);
    GetPlayerModel<EventOfferModel>().Save();
    // Tested after the count has gone up: with a limit of 2, the first purchase stays quiet and
    // the second one notifies. The flip is handed to `AfterSaved` because this may run inside the
    // larger save of `IAPController::RewardPlayer`.
    if (!IsCanBuyEventOffer(index))
        PlayerModelManager::instance->AfterSaved([] { Flip(*notifyCompletePurchasedOffer); });
}

bool EventController::IsEventOfferAvailable(EventIndex event) {
    return offers.IsAvailable(event);
}

bool EventController::IsCompletedEventOffer(EventIndex event) {
    return offers.IsCompleted(event);
}

bool EventController::IsCanOpenEventOffer(EventIndex event) {
    return offers.IsCanOpen(event);
}

std::string EventController::GetBlackFridayEndlessId() {
    return EventRow(chain.ownEvent).event_id;
}

EventEndlessModelItem* EventController::GetEventEndlessRewardItem(const std::string& index) {
    return chain.Item(index);
}

EventEndlessDetailModelItem& EventController::GetEventEndlessDetailModelItem(const std::string& eventId,
                                                                             const std::string& index) {
    return chain.Detail(eventId, index);
}

bool EventController::IsCanClaimEventEndlessReward(const std::string& index) {
    return chain.IsLeft(chain.Product(index));
}

bool EventController::IsCanClaimEventEndlessReward(const EventEndlessRewardConfigItem& row) {
    return chain.IsLeft(row);
}

void EventController::ClaimEventEndlessReward(const std::string& index) {
    Increase(chain.Count(index), 1);
    // A step sold for cash comes here through `IAPController`, which has already granted its
    // package; granting again would give the goods twice.
    if (chain.Product(index).purchase_item != PurchaseType::cash) GrantPackage(index);
    // Comes after both the count and the grant, so that a claim is not saved before its goods have
    // been added.
    GetPlayerModel<EventEndlessModel>().Save();
    if (!IsCanClaimEventEndlessReward(index))
        PlayerModelManager::instance->AfterSaved([] { Flip(*notifyCompletePurchasedEndlessReward); });
}

bool EventController::IsEventEndlessAvailable(EventIndex event) {
    return chain.IsAvailable(event);
}

bool EventController::IsCompletedEventEndless(EventIndex event) {
    return chain.IsCompleted(event);
}

bool EventController::IsCanOpenEventEndless(EventIndex event) {
    return chain.IsCanOpen(event);
}

void EventController::BuyItemEventByCash(const std::string& productId, EventIndex event) {
    // The product must be in the table of the event named, as each table is searched only for its
    // own event.
    if (event == offers.ownEvent) return BuyEventOffer(offers.SoldProduct(productId).index);
    if (event == chain.ownEvent) return ClaimEventEndlessReward(chain.SoldProduct(productId).index);
    // For an event other than these two nothing is counted; the sale leaves only this log entry.
    Log::Error("[IAP EVENT] eventIndex {} haven't handled", EnumName(event));
}

// Offers and steps share one package table, and a product's own index is the key of its package.
void EventController::GrantPackage(const std::string& index) {
    const auto* package = ConfigManager::GetConfig<EventPackageConfig>().GetItem(index);
    RewardController::AddItems(Required(package, "event package", index).GetRewardDict());
}

}  // namespace redoubt
