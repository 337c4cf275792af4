/*
 * Downloads two lists in turn, then caches the pictures of the resulting offer, and only then
 * copies the offer into the manager's fields. `Init` or a native message starts a load through
 * `Connect`, which cancels the one before it. `m_bDownloadDone` guards everything the page reads,
 * so a load that stops early leaves the page unavailable. A caller asks `CheckMoreGame`, opens the
 * scene with `LoadMoreGameScene`, and the scene then takes its pictures from `GetIconlist` and
 * leaves through `Close`.
 */
#include "online/promotion/more_manager.h"

#include <algorithm>
#include <set>

#include "engine/assets/bitmap.h"
#include "engine/core/log.h"
#include "engine/core/port.h"
#include "engine/core/random.h"
#include "engine/core/text_tools.h"
#include "engine/core/whole_file.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "framework/utils/parsing.h"
#include "framework/utils/web.h"
#include "online/server/server_api_config.h"
#include "online/vendors/device_services.h"

namespace redoubt {
namespace {

constexpr const char* firstOpenKey = "QRV_FIRST_OPEN";
constexpr const char* autoIgnoreKey = "QRV_AUTO_IGNORE";

// The address is taken by value, so the text lives in the coroutine for as long as the request
// does.
Task<std::string> DownloadList(std::string address) {
    co_return (co_await StaticUtils::GetHttpRequest(address, true)).resultAsText;
}

/// Leaves a picture that decodes in the cache, or throws. One that does not is deleted, for the next run to fetch anew.
/// A part of the page may also be an empty file.
Task<> CachePicture(std::string address, bool mayBeEmpty) {
    const std::filesystem::path file = PromotionCacheFile(address);
    // A file already in the cache saves the request, but it is still decoded below, so one damaged
    // in an earlier run is found out.
    if (!exists(file)) WriteWholeFile(file, (co_await StaticUtils::GetHttpRequest(address, false)).resultAsBinary);
    const Bytes picture = ReadWholeFile(file);
    if ((mayBeEmpty && picture.empty()) || DecodeImage(picture)) co_return;
    remove(file);
    Fail("{} is no picture", address);
}

// Sets drop repeated addresses, so no two tasks of this batch fetch the same one. An address that
// serves both as an icon and as a part of the page counts as an icon, and so may not be empty.
Task<> CachePictures(PromotionOffer offer) {
    std::set<std::string> icons;
    for (const PromotionOffer::Game& game : offer.games) icons.insert(game.iconAddress);
    std::set<std::string> addresses(offer.pageAddresses.begin(), offer.pageAddresses.end());
    addresses.insert(icons.begin(), icons.end());
    std::vector<Task<>> pictures;
    for (const std::string& address : addresses) pictures.push_back(CachePicture(address, !icons.contains(address)));
    co_await WhenAll(std::move(pictures));
}

}  // namespace

MoreManager& MoreManager::Instance() {
    return instance ? *instance : Scenes::Root().AddChild("MoreManager").Add<MoreManager>();
}

// A second manager leaves the first one in place as the instance.
void MoreManager::Awake() {
    if (instance) return;
    instance = this;
    Scenes::KeepAlive(GetNode());
}

void MoreManager::Init(const std::string& packageName, Action onInitComplete) {
    // Once the content is there, a repeated call neither reads the first-open flag nor brings back
    // the draw.
    if (m_bDownloadDone) {
        if (onInitComplete) onInitComplete();
        return;
    }
    m_pOnInitComplete = std::move(onInitComplete);
    // A reload within the first start is still the first start.
    m_bFirst = m_bFirst || getFirstOpen();
    // The stored flag is spent here, so from now on only `m_bFirst` remembers that this is the
    // first start.
    setFIrstOpen(false);

    const DeviceBridge& device = Port<DeviceBridge>::Get();
    // The dots on both sides mean that the name must stand between two other parts of the package
    // name: one that ends with it does not match. Calling `Init` again before the content is ready
    // adds the same packages twice, which does no harm, as `Accept` only asks for a count above
    // zero.
    for (const std::string& package : device.InstalledPackages()) {
        if (package.find(".quorvex.") != std::string::npos) m_strInstallList.push_back(package);
    }
    Connect({.screenType = GetScreenType(), .package = packageName, .country = device.GetNationalCode()}, false);
}

void MoreManager::Connect(PromotionAudience audience, bool pushStart) {
    // With an empty country only games without a country restriction are offered.
    if (audience.country == "none") audience.country.clear();
    m_bDownloadDone = false;
    m_bFirstIconCall = true;
    m_bPushStart = pushStart;
    // The running load is cancelled before its handle is replaced, so that two loads do not
    // compete to fill the same fields.
    loading.Cancel();
    loading = LoadContent(std::move(audience));
}

// Each early return, like a caught exception, leaves `m_bDownloadDone` false and the completion
// action waiting for a later load.
Task<> MoreManager::LoadContent(PromotionAudience audience) {
    try {
        const std::string host = ServerAPIConfig::instance().contentHost;
        if (host.empty()) co_return;
        const auto gameList = FindGameList(co_await DownloadList(host + "/moregame/main.json"), audience.package);
        if (!gameList) co_return;
        const auto offer = ReadGameList(co_await DownloadList(*gameList), audience);
        if (!offer) co_return;
        co_await CachePictures(*offer);
        // `GetIconlist` copies exactly twelve entries, so an offer of eleven games is dropped even
        // though its pictures are cached.
        if (offer->games.size() >= iconsOnPage) Accept(*offer);
    } catch (const HttpError& error) {
        Log::Error("connection error : {}", error.what());
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void MoreManager::Accept(const PromotionOffer& offer) {
    // Slots follow the order of `pageKeys` in `ReadGameList` and of the fields of
    // `MoreEtcImgInfo`. Changing one order means changing all three.
    const auto file = [&](int slot) { return PromotionCacheFile(offer.pageAddresses[slot]); };
    g_etcInfo = {file(0), file(1), file(2), file(3), file(4), file(5)};
    m_IconinfoVector.clear();
    // Whether a game is installed is settled here. A package reported later through
    // `nativeInstallPackage` shows only after another load is accepted.
    for (const auto& [package, iconAddress] : offer.games) {
        m_IconinfoVector.push_back(
            {PromotionCacheFile(iconAddress), package, std::ranges::count(m_strInstallList, package) > 0});
    }
    m_nViewRate = offer.viewRate;
    m_bDownloadDone = true;
    // The flag is already set, so the action may open the page at once. The member is emptied
    // before the call, so the action runs once.
    if (const Action action = std::exchange(m_pOnInitComplete, {})) action();
}

bool MoreManager::IsMoreViewOk() {
    // The first call spends the draw even when the content is not ready yet.
    if (!std::exchange(m_bFirstIconCall, false)) return m_bDownloadDone;
    // A rate of 30 passes on draws from 1 to 30. A rate of 0 never passes, as the draw starts at
    // 1.
    return m_bDownloadDone && !m_bPushStart && m_nViewRate >= Random::Cosmetic().Range(1, 101);
}

bool MoreManager::CheckMoreGame() {
    // A reload asks again, when the draw is spent.
    const bool isDrawDue = m_bFirstIconCall;
    // `IsMoreViewOk` stands first, so the draw is spent even when the player has switched the page
    // off.
    return IsMoreViewOk() && isDrawDue && !GetAutoIgnore() && !m_bFirst;
}

bool MoreManager::LoadMoreGameScene(Action onClose, LoadSceneMode mode) {
    // After `CheckMoreGame` this only tests that the content is ready. Without it, this call makes
    // the draw itself. On a refusal `onClose` is dropped without running.
    if (!IsMoreViewOk()) return false;
    m_pOnClose = std::move(onClose);
    if (mode == LoadSceneMode::Single) {
        Scenes::Load(sceneName);
    } else {
        Scenes::LoadAdditive(sceneName);
    }
    return true;
}

// The click action is stored even when the page then does not open.
bool MoreManager::LoadMoreGameScene(ClickAction onClick, Action onClose, LoadSceneMode mode) {
    *mOnClick = std::move(onClick);
    return LoadMoreGameScene(std::move(onClose), mode);
}

// This unloads nothing itself: leaving the page is up to the stored action, which is kept and runs
// again on another call.
void MoreManager::Close() const {
    if (m_pOnClose) m_pOnClose();
}

void MoreManager::GetIconlist(std::array<IconInfo, iconsOnPage>& icons, MoreEtcImgInfo& etcInfo) const {
    if (!m_bDownloadDone) return;
    etcInfo = g_etcInfo;
    // Shuffling a copy keeps the accepted order. The copy below stays in range because `Accept` is
    // reached only with at least twelve games.
    std::vector shuffled = m_IconinfoVector;
    Random::Cosmetic().Shuffle(shuffled);
    std::copy_n(shuffled.begin(), icons.size(), icons.begin());
}

// The number is stored the other way round: 0 means ignored, and a missing key reads as 1, so the
// page starts switched on.
bool MoreManager::GetAutoIgnore() {
    return Preferences::GetInt(autoIgnoreKey, 1) == 0;
}

void MoreManager::SetAutoIgnore(bool ignore) {
    Preferences::SetInt(autoIgnoreKey, ignore ? 0 : 1);
}

bool MoreManager::getFirstOpen() {
    return Preferences::GetInt(firstOpenKey) == 0;
}

void MoreManager::setFIrstOpen(bool isFirst) {
    Preferences::SetInt(firstOpenKey, isFirst ? 0 : 1);
}

QUOR_SCREEN_TYPE MoreManager::GetScreenType() {
    return Screen::Width() <= Screen::Height() ? QUOR_SCREEN_TYPE::_col : QUOR_SCREEN_TYPE::_row;
}

// A message with any other number of fields, or with an unknown platform or format, is ignored and
// leaves the current load alone. In the sixth field any number but 0 means portrait, and only "1"
// in the last sets the push start, which makes the first `IsMoreViewOk` refuse. An action left
// waiting by `Init` runs when this load succeeds.
void MoreManager::nativeMoreSet(const std::string& data) {
    const std::vector<std::string> fields = SplitText(data, '|');
    if (fields.size() != 7) return;
    const std::string &platform = fields[0], &format = fields[1], &package = fields[3], &address = fields[4];
    const bool isKnown =
        (platform == "AOS_PACKAGE" || platform == "iOS_APPID") && (format == "webp" || format == "png");
    if (!isKnown || package.empty() || address.empty()) return;
    Connect({.os = platform == "AOS_PACKAGE" ? QUOR_OS::_aos : QUOR_OS::_ios,
             .imageType = format == "webp" ? QUOR_IMGTYPE::_webp : QUOR_IMGTYPE::_png,
             .screenType = StaticUtils::StringToInt(fields[5]) != 0 ? QUOR_SCREEN_TYPE::_col : QUOR_SCREEN_TYPE::_row,
             .package = package,
             .country = fields[2]},
            fields[6] == "1");
}

void MoreManager::nativeInstallPackage(const std::string& package) {
    if (!package.empty()) m_strInstallList.push_back(package);
}

}  // namespace redoubt
