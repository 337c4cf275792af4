#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace redoubt {

/// Ad unit ids. An empty one switches that kind of ad off.
struct AdmobUnitConfig {
    std::string banner, interstitial, rewarded, native;
};
BOOST_DESCRIBE_STRUCT(AdmobUnitConfig, (), (banner, interstitial, rewarded, native))

/// The ad network's units for each store, from content/settings.
struct AdmobConfig {
    static AdmobConfig instance();

    const AdmobUnitConfig& adUnit() const { return useTestAd ? adUnit_testAndroid : adUnit_realAndroid; }
    std::string adUnit_banner() const { return adUnit().banner; }
    std::string adUnit_interstitial() const { return adUnit().interstitial; }
    std::string adUnit_rewarded() const { return adUnit().rewarded; }
    std::string adUnit_native() const { return adUnit().native; }

    AdmobUnitConfig adUnit_realAndroid, adUnit_realIos, adUnit_realSamsung, adUnit_testAndroid, adUnit_testIos;
    bool useTestAd = false;
};
BOOST_DESCRIBE_STRUCT(AdmobConfig, (),
                      (adUnit_realAndroid, adUnit_realIos, adUnit_realSamsung, adUnit_testAndroid, adUnit_testIos,
                       useTestAd))

struct ApplovinUnitConfig {
    std::string interstitial, rewarded;
};
BOOST_DESCRIBE_STRUCT(ApplovinUnitConfig, (), (interstitial, rewarded))

/// The same for a second network, which is held in reserve.
struct ApplovinConfig {
    static ApplovinConfig instance();

    const ApplovinUnitConfig& adUnit() const { return adUnit_Android; }
    std::string adUnit_interstitial() const { return adUnit().interstitial; }
    std::string adUnit_rewarded() const { return adUnit().rewarded; }

    ApplovinUnitConfig adUnit_Android, adUnit_Ios, adUnit_samsungStore;
};
BOOST_DESCRIBE_STRUCT(ApplovinConfig, (), (adUnit_Android, adUnit_Ios, adUnit_samsungStore))

}  // namespace redoubt
