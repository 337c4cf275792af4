/*
 * Describes what the game hands to the attribution service: events, ad revenue and the options it
 * starts with. The interface is abstract, so callers depend on these plain records and not on a
 * particular SDK, and Boost.Describe lets generic code walk the records' fields by name.
 */
#pragma once

#include <boost/describe.hpp>
#include <functional>
#include <string>

#include "engine/core/ordered_map.h"

namespace redoubt {

BOOST_DEFINE_ENUM_CLASS(AttributionEnvironment, sandbox, production)

struct AttributionEvent {
    std::string token;
    std::string productId{};
    double revenue = 0;
    std::string currency{};
    OrderedMap<std::string, std::string> callbackParameters{};
};
// A new field must be added to this list too, or code that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(AttributionEvent, (), (token, productId, revenue, currency, callbackParameters))

struct AttributionAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency, network, unit, placement;
};
BOOST_DESCRIBE_STRUCT(AttributionAdRevenue, (), (source, revenue, currency, network, unit, placement))

/// The service that tells which advertising brought which players.
class AttributionSdk {
public:
    struct Options {
        std::string appToken;
        // Value-initialised to the first enumerator, so options that leave it alone mean sandbox.
        AttributionEnvironment environment{};
        bool isVerbose = false;
        bool sendInBackground = false;
        std::function<void(const std::string& eventToken, const std::string& message)> onEventFailed{};
    };

    virtual ~AttributionSdk() = default;

    virtual void Start(Options options) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

}  // namespace redoubt
