/*
 * Reads each network's ad units by value from the settings entry named after its type.
 */
#include "online/ads/ad_configs.h"

#include "framework/json/settings.h"

namespace redoubt {

AdmobConfig AdmobConfig::instance() {
    return ReadSettings<AdmobConfig>("AdmobConfig");
}

ApplovinConfig ApplovinConfig::instance() {
    return ReadSettings<ApplovinConfig>("ApplovinConfig");
}

}  // namespace redoubt
