#pragma once

#include <optional>
#include <string>

#include "framework/common/scene_singleton.h"
#include "online/vendors/attribution_sdk.h"
#include "player/ports/analytics.h"

namespace redoubt {

/// The attribution service's tokens, from content/settings.
struct AdjustConfigScriptable {
    static AdjustConfigScriptable Load();

    std::string appToken;
    std::string eventTokenIAP;
    AttributionEnvironment environment{};
    OrderedMap<int, std::string> eventTokensStageClear;
};
BOOST_DESCRIBE_STRUCT(AdjustConfigScriptable, (), (appToken, eventTokenIAP, environment, eventTokensStageClear))

/// Reports milestones, purchases and ad revenue to the attribution service. A failure is only logged.
class AdjustController : public SceneSingleton<AdjustController> {
public:
    /// The caller knows that it is the first clear; only stages with a token are sent.
    void LogStageClearFirstTimeSpecific(int stage) const;
    AttributionEvent CreateIAPEventParams() const;
    void LogIAP(const PurchaseAttribution& purchase) const;
    /// Revenue counts as US dollars.
    void LogAdRevenue(const std::string& adNetwork, double revenue, const std::string& placement) const;
    void LogAdRevenue(const std::string& adNetwork, double revenue, const std::string& adRevenueNetwork,
                      const std::string& adUnit, const std::string& placement) const;
    /// Starts the service again with its own log silenced.
    void DisableLogEvent() const;

private:
    void Start() override;
    static void EventTrackingFailed(const std::string& eventToken, const std::string& message);

    AdjustConfigScriptable adjustConfigScriptable = AdjustConfigScriptable::Load();
};

}  // namespace redoubt
