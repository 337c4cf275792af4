/*
 * Puts together web addresses from the QuorvexConfig settings and opens them through Application.
 * Each function asks for the configuration when it is called and keeps nothing between calls. Some
 * open a configured page as it stands, while others add a path or a query to a host, so the hosts
 * must be configured without a slash at the end.
 */
#include "online/links/quorvex_static_utils.h"

#include <fmt/core.h>

#include "engine/platform/application.h"
#include "framework/json/settings.h"
#include "player/models/setting_model.h"

namespace redoubt {

QuorvexConfig QuorvexConfig::instance() {
    return ReadSettings<QuorvexConfig>("QuorvexConfig");
}

namespace QuorvexStaticUtils {

void OpenPrivacyPolicyIOS() {
    Application::OpenUrl(QuorvexConfig::instance().webHost + "/policykr.html");
}

void OpenTermOfUseEULA() {
    Application::OpenUrl(QuorvexConfig::instance().licencePage);
}

void OpenCustomerSerivce() {
    const QuorvexConfig config = QuorvexConfig::instance();
    const SystemLanguage language = GetPlayerModel<SettingModel>().language.Get();
    // Languages other than Japanese and Korean fall back to English. With Korean saved and a
    // ccGameId of 7, the path after the host is /ko/game/?game_idx=7.
    const char* code = language == SystemLanguage::Japanese ? "ja" : language == SystemLanguage::Korean ? "ko" : "en";
    Application::OpenUrl(fmt::format("{}/{}/game/?game_idx={}", config.helpCentreHost, code, config.ccGameId));
}

void OpenRefundPolicy() {
    Application::OpenUrl(QuorvexConfig::instance().webHost + "/refundkr.html");
}

void OpenFacebookFanpage() {
    Application::OpenUrl(QuorvexConfig::instance().fanPage);
}

void OpenPlayStorePage() {
    Application::OpenUrl(QuorvexConfig::instance().storeDetailsPage + "?id=" + Application::Identifier());
}

void OpenQuorvexTermPage() {
    Application::OpenUrl(QuorvexConfig::instance().policyHost + "/terms?lang=ko");
}

void OpenPrivacyPolicy() {
    // Language and system are fixed in the query; only the host and the application identifier
    // vary.
    Application::OpenUrl(fmt::format("{}/personal?lang=ko&game={}&os=aos", QuorvexConfig::instance().policyHost,
                                     Application::Identifier()));
}

}  // namespace QuorvexStaticUtils
}  // namespace redoubt
