#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "player/models/base_player_model.h"

#include <deque>
#include <string>

namespace redoubt {

/// How often an offer was bought in one run of its event.
struct EventOfferDetailModelItem {
    Observable<int> amountBuyedRx;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(EventOfferDetailModelItem, (), (amountBuyedRx))

struct EventOfferModelItem {
    std::string index;
    OrderedMap<std::string, EventOfferDetailModelItem> dictDetail;  ///< By event id.

    // Only part of the layout.
    Observable<int> amountCanBuyRx;
    DateTime lastResetDate;

    int ModelVersion() const { return 2; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(EventOfferModelItem, (), (index, dictDetail, amountCanBuyRx, lastResetDate))

/// The player's purchases from the events' offer list.
class EventOfferModel final : public BasePlayerModel {
public:
    static constexpr std::string_view className = "EventOfferModel";

    std::deque<EventOfferModelItem> offerItems;

    int ModelVersion() const override { return 1; }
    void ReadOrWrite(IFileStream& stream, int version) override;
};
BOOST_DESCRIBE_STRUCT(EventOfferModel, (), (offerItems))

/// How often a step of the reward chain was claimed in one run of its event.
struct EventEndlessDetailModelItem {
    Observable<int> amountBuyedRx;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(EventEndlessDetailModelItem, (), (amountBuyedRx))

struct EventEndlessModelItem {
    std::string itemId;
    OrderedMap<std::string, EventEndlessDetailModelItem> dictDetail;  ///< By event id.

    // Only part of the layout.
    Observable<int> amountCanBuyRx;
    DateTime lastResetDate;

    int ModelVersion() const { return 2; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(EventEndlessModelItem, (), (itemId, dictDetail, amountCanBuyRx, lastResetDate))

/// The player's claims on the events' endless reward chain.
class EventEndlessModel final : public BasePlayerModel {
public:
    static constexpr std::string_view className = "EventEndlessModel";

    std::deque<EventEndlessModelItem> itemClaims;

    int ModelVersion() const override { return 1; }
    void ReadOrWrite(IFileStream& stream, int version) override;
};
BOOST_DESCRIBE_STRUCT(EventEndlessModel, (), (itemClaims))

}  // namespace redoubt
