#include "online/analytics/adjust_controller.h"

#include "engine/core/log.h"
#include "engine/core/port.h"
#include "engine/core/text_tools.h"
#include "framework/json/settings.h"

namespace redoubt {
namespace {

template <class Record>
void Track(void (AttributionSdk::*send)(const Record&), const Record& record) {
    try {
        (Port<AttributionSdk>::Get().*send)(record);
    } catch (const std::exception& error) {
        Log::Error("[Adjust] {}", error.what());
    }
}

}  // namespace

AdjustConfigScriptable AdjustConfigScriptable::Load() {
    return ReadSettings<AdjustConfigScriptable>("AdjustConfig");
}

void AdjustController::Start() {
    const AttributionSdk::Options options{.appToken = adjustConfigScriptable.appToken,
                                          .environment = adjustConfigScriptable.environment,
                                          .isVerbose = true,
                                          .sendInBackground = true,
                                          .onEventFailed = EventTrackingFailed};
    Port<AttributionSdk>::Get().Start(options);
    Log::Info("[Adjust] Background tracking is {}", options.sendInBackground);
}

void AdjustController::DisableLogEvent() const {
    Port<AttributionSdk>::Get().Start(
        {.appToken = adjustConfigScriptable.appToken, .environment = adjustConfigScriptable.environment});
}

void AdjustController::EventTrackingFailed(const std::string& eventToken, const std::string& message) {
    Log::Error("[Adjust] tracking event {} failed, msg={}", eventToken, message);
}

void AdjustController::LogStageClearFirstTimeSpecific(int stage) const {
    const auto& tokens = adjustConfigScriptable.eventTokensStageClear;
    if (!tokens.contains(stage) || Trim(tokens.at(stage)).empty()) return;
    Track(&AttributionSdk::TrackEvent, {.token = tokens.at(stage)});
}

AttributionEvent AdjustController::CreateIAPEventParams() const {
    return {.token = adjustConfigScriptable.eventTokenIAP};
}

void AdjustController::LogIAP(const PurchaseAttribution& purchase) const {
    AttributionEvent event = CreateIAPEventParams();
    if (const auto& begun = purchase.eventParams) {
        event.token = begun->token;
        for (const auto& [name, value] : begun->callbackParameters) event.callbackParameters[name] = value;
    }
    event.productId = purchase.productId;
    event.revenue = purchase.price;
    event.currency = purchase.currencyCode;

    auto& parameters = event.callbackParameters;
    parameters["iap_prod"] = purchase.productId;
    parameters["pur"] = StaticUtils::DoubleToString(purchase.paidTotal);
    parameters["purcount"] = std::to_string(purchase.iapBought);
    parameters["stage"] = std::to_string(purchase.highestStage);
    parameters["playtime_stack"] = std::to_string(purchase.playtimeSeconds);
    parameters["gold"] = std::to_string(purchase.goldUsed);
    parameters["itemcount"] = std::to_string(purchase.itemCount);
    Track(&AttributionSdk::TrackEvent, event);
}

void AdjustController::LogAdRevenue(const std::string& adNetwork, double revenue, const std::string& placement) const {
    Log::Info("{} -- {} -- {}", adNetwork, revenue, placement);
    LogAdRevenue(adNetwork, revenue, {}, {}, placement);
}

void AdjustController::LogAdRevenue(const std::string& adNetwork, double revenue, const std::string& adRevenueNetwork,
                                    const std::string& adUnit, const std::string& placement) const {
    Track(&AttributionSdk::TrackAdRevenue, {adNetwork, revenue, "USD", adRevenueNetwork, adUnit, placement});
}

}  // namespace redoubt
