#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace redoubt {

/// The maker's web addresses, from content/settings.
struct QuorvexConfig {
    static QuorvexConfig instance();

    /// The game's number at the help centre.
    int ccGameId = 0;
    std::string webHost, policyHost, helpCentreHost;
    std::string fanPage, licencePage, storeDetailsPage, storeDeveloperPage;
};
BOOST_DESCRIBE_STRUCT(QuorvexConfig, (),
                      (ccGameId, webHost, policyHost, helpCentreHost, fanPage, licencePage, storeDetailsPage,
                       storeDeveloperPage))

/// Each opens a page in the browser.
namespace QuorvexStaticUtils {

void OpenPrivacyPolicyIOS();
void OpenTermOfUseEULA();
/// In the player's saved language, where the help centre has it.
void OpenCustomerSerivce();
void OpenRefundPolicy();
void OpenFacebookFanpage();
void OpenPlayStorePage();
void OpenQuorvexTermPage();
void OpenPrivacyPolicy();

}  // namespace QuorvexStaticUtils
}  // namespace redoubt
