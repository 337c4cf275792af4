/*
 * Turns the two downloaded lists into an offer for one audience, and maps picture addresses to
 * cache files. The main list leads from a package to a category and from there to the address of a
 * game list, which is then filtered by platform, country and the asking game itself. An empty
 * result means that the page is switched off or incomplete, while a list that cannot be used
 * throws.
 */
#include "online/promotion/promotion_lists.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/net/http.h"
#include "engine/platform/application.h"
#include "framework/json/json.h"

namespace redoubt {
namespace {

// Broken text, a value that is no object and an empty object all end in the same failure. The
// parser's own message goes only to the debug log.
Json ParseList(std::string_view text) {
    try {
        if (Json list = ParseJson(WithoutByteOrderMark(text)); list.is_object() && !list.empty()) return list;
    } catch (const DataError& error) {
        Log::Debug("{}", error.what());
    }
    Fail("json parse failed");
}

std::string TextAt(const Json& object, const std::string& key) {
    return StaticUtils::CastJsonValue<std::string>(object.at(key));
}

bool IsBlank(std::string_view value) {
    return value.empty() || value == "empty";
}

bool Restricts(std::string_view countries) {
    return !IsBlank(countries) && countries != "all";
}

// Only the first two characters of each code count, so "KR_01" in a list matches the country "KR".
// The comparison minds upper and lower case.
bool Lists(std::string_view countries, std::string_view country) {
    return std::ranges::any_of(SplitText(countries, '|'),
                               [&](std::string_view code) { return code.substr(0, 2) == country.substr(0, 2); });
}

// An allow list outweighs a deny list: with "US|KR" allowed and "KR" denied, "KR" is still
// offered. An unknown country gets only games that have no restriction at all.
bool IsOfferedIn(std::string_view country, std::string_view allowed, std::string_view denied) {
    if (!Restricts(allowed) && !Restricts(denied)) return true;
    if (country.empty()) return false;
    return Restricts(allowed) ? Lists(allowed, country) : !Lists(denied, country);
}

}  // namespace

std::optional<std::string> FindGameList(std::string_view mainList, const std::string& package) {
    const Json list = ParseList(mainList);
    if (!list.at("APPS").contains(package)) Fail("package name {} not contains", package);
    const std::string category = TextAt(list.at("APPS"), package);
    // Any category or address that begins with "none" switches the page off quietly, whereas a
    // package missing from the list is an error.
    if (category.starts_with("none")) {
        Log::Info("setMoreJson_main is none");
        return std::nullopt;
    }
    const std::string address = TextAt(list.at("CATEGORYS"), category);
    return address.starts_with("none") ? std::nullopt : std::optional(address);
}

std::optional<PromotionOffer> ReadGameList(std::string_view gameList, const PromotionAudience& audience) {
    const Json list = ParseList(gameList);
    if (std::ranges::count(SplitText(TextAt(list, "DENY_APPID"), '|'), audience.package) > 0) return std::nullopt;

    const char* extension = audience.imageType == QUOR_IMGTYPE::_webp ? ".webp" : ".png";
    const char* background = audience.screenType == QUOR_SCREEN_TYPE::_col ? "BG_IMG_URL_COL" : "BG_IMG_URL_ROW";
    // The position of a key here is its slot in `pageAddresses`, which `MoreManager::Accept` reads
    // by number.
    const std::array pageKeys{background,     "GOTIT_IMG_URL", "ICONBACK_IMG_URL",
                              "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"};
    PromotionOffer offer{.viewRate = StaticUtils::CastJsonValue<int>(list.at("RATE"))};
    for (std::size_t slot = 0; slot < pageKeys.size(); ++slot) {
        const std::string address = TextAt(list, pageKeys[slot]);
        // Tested before the extension is added, since after that the address could no longer be
        // empty.
        if (address.empty()) return std::nullopt;
        offer.pageAddresses[slot] = address + extension;
    }

    const bool isAos = audience.os == QUOR_OS::_aos;
    const std::string prefix = isAos ? "AOS_" : "IOS_";
    for (const Json& entry : list.at("PACKAGE")) {
        const std::string package = TextAt(entry, isAos ? "AOS_PACKAGE" : "iOS_APPID");
        const std::string icon = TextAt(entry, "IMG_URL");
        // A game does not advertise itself, and an entry without a package or an icon is passed
        // over rather than failing the whole list.
        if (IsBlank(package) || IsBlank(icon) || package == audience.package) continue;
        if (IsOfferedIn(audience.country, TextAt(entry, prefix + "ALLOW_CONTRY_CODE"),
                        TextAt(entry, prefix + "DENY_CONTRY_CODE"))) {
            offer.games.push_back({package, icon + extension});
        }
    }
    return offer;
}

std::filesystem::path PromotionCacheFile(const std::string& address) {
    const std::string name = address.substr(address.rfind('/') + 1);
    const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
    // The name becomes a file in the data folder, so it must need no URL encoding and not start
    // with a dot: "icon.png?v=2" and ".." are refused. Without any slash the whole text counts as
    // the name, but the web test then fails.
    const bool isPlain = !name.empty() && name.front() != '.' && Http::UrlEncode(name) == name;
    if (!isWeb || !isPlain) Fail("\"{}\" is no address of a picture", address);
    return Application::DataFolder() / name;
}

}  // namespace redoubt
