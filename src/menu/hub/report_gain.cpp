/*
 * Sorts a reward by its item name and reports it as money or as a resource.
 */
#include "menu/hub/report_gain.h"

#include "engine/core/port.h"
#include "player/ports/analytics.h"

namespace redoubt {

void ReportGain(const std::string& item, int count, const GainSource& source) {
    // The names are bound by position, so they must keep the order in which `GainSource` declares
    // its fields.
    const auto& [reason, detail, isFree, adId] = source;
    AnalyticsPort& analytics = Port<AnalyticsPort>::Get();
    if (item == "gold" || item == "gold_ad") {
        analytics.LogEventMoney(
            {.delta = count, .reason = reason, .reasonDetail = detail, .isFree = isFree, .adId = adId});
    } else if (const AbilityIndex ability = GetAbilityType(item); ability != AbilityIndex::none) {
        // `isFree` is left out here, as it is reported for gold only.
        analytics.LogEventResource(
            {.ability = ability, .delta = count, .reason = reason, .reasonDetail = detail, .adId = adId});
    }
}

}  // namespace redoubt
