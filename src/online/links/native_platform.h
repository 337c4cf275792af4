#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace redoubt {

/// The game's entry in the other phone platform's store, from content/settings.
struct NativePlatformConfig {
    static NativePlatformConfig instance();

    std::string iosStoreAppId, iosStoreAppUrl;
};
BOOST_DESCRIBE_STRUCT(NativePlatformConfig, (), (iosStoreAppId, iosStoreAppUrl))

/// Opens the game's page in a store's own application, and throws when the device has none.
namespace NativePlatform {

/// In the store that this build is sold in.
void OpenStorePage();
void OpenStorePage_android();
void OpenStorePage_samsung();
/// In the browser.
void OpenStorePage_dummy();
/// Any application's page.
void OpenStorePageOf(const std::string& package);

}  // namespace NativePlatform
}  // namespace redoubt
