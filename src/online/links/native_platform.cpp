/*
 * Opens store pages by handing a store's own link scheme to the device bridge. The default route
 * goes through the Android variant to OpenStorePageOf with this game's identifier, while the dummy
 * variant leaves the bridge out and opens a web page.
 */
#include "online/links/native_platform.h"

#include "engine/core/port.h"
#include "engine/net/http.h"
#include "engine/platform/application.h"
#include "framework/json/settings.h"
#include "online/links/quorvex_static_utils.h"
#include "online/vendors/device_services.h"

namespace redoubt {

NativePlatformConfig NativePlatformConfig::instance() {
    return ReadSettings<NativePlatformConfig>("NativePlatformConfig");
}

void NativePlatform::OpenStorePage() {
    OpenStorePage_android();
}

void NativePlatform::OpenStorePage_android() {
    OpenStorePageOf(Application::Identifier());
}

void NativePlatform::OpenStorePage_samsung() {
    Port<DeviceBridge>::Get().View("samsungapps://ProductDetail/" + Application::Identifier());
}

void NativePlatform::OpenStorePage_dummy() {
    QuorvexStaticUtils::OpenPlayStorePage();
}

// The package comes from the caller, so it is encoded: a character such as "&" stays inside the id
// instead of starting another parameter.
void NativePlatform::OpenStorePageOf(const std::string& package) {
    Port<DeviceBridge>::Get().View("market://details?id=" + Http::UrlEncode(package));
}

}  // namespace redoubt
