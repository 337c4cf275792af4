#pragma once

#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "framework/common/scene_singleton.h"
#include "online/analytics/analytics_events.h"
#include "player/ports/analytics.h"

namespace redoubt {

struct AuthCredential;

/// The game's one client of the analytics and authentication service.
///
/// Sending an event never interrupts the caller. Until the service is available, events are dropped; one that is sent
/// once per install is then not recorded, and goes out at its next occasion. A blank id is replaced by a new one.
class FirebaseController : public SceneSingleton<FirebaseController> {
public:
    using AdvertisementLog = redoubt::AdvertisementLog;

    /// Whether the service took it.
    bool LogEvent(const std::string& name, const EventParameters& parameters = {});
    static std::string GenerateLogID(int size = 10);
    /// The server account's id; empty while logged out.
    static std::string GetUID();
    /// One id for the whole run.
    static const std::string& GetLogIDForErrorLoadGame();
    void UpdateFirstPurchaseShopCash();
    void UpdateLastPurchaseShopCash();

    void LogEventFirstTitle();
    void LogEventStage1Wave2Begin();
    void LogEventTutorialComplete();
    /// Whether it sent something: only a mission that is a step of the funnel does, once per install.
    bool LogEventTutorialProgress(std::string_view mission);
    /// The caller knows that it is the first clear; only milestone stages are sent.
    void LogEventFirstTimeClearStageSpecific(int stage);
    /// The funnel has no step for it.
    void LogEventGameStartFirstTime() {}
    /// These wait until the service is available. A run with the first and not the second never reached the menu.
    Task<> LogErrorLoadGame_EntryScene();
    Task<> LogErrorLoadGame_MenuScene();

    void LogEventPlayEnd(const PlayEndEvent& event);
    void LogRandomContinue(int stage, int wave, int count);
    void LogRandomBoxBuy(int stage, int wave, int count);
    /// Sends each wave of each map once, and keeps the record of that itself.
    void LogRandomWaveClearFirst(int stage, int wave);
    /// The result is "exit", "restart", "lose" or "draw".
    void LogRandomResult(int wave, int countRevive, int box, const std::string& play_result);

    /// A blank `id` and a negative `result` are left out.
    void LogEventAchievement(const std::string& category, int result, const std::string& id, const std::string& logID);
    void LogEventAchievement(MissionCategoryType category, MissionType mission, const std::string& logID);
    void LogEventAchievement(ObjectIndex object, UpgradeType upgrade, int level, const std::string& logID);
    /// The object itself was bought.
    void LogEventAchievement(ObjectIndex object, UpgradeType upgrade, const std::string& logID);
    void LogEventAchievement(SkillCardIndex card, int level, const std::string& logID);
    /// From now on reports each mission of the category as soon as it can be claimed.
    void TrackingMission(MissionCategoryType category);
    /// Achievements are reported by whoever grants them, so there is nothing to set up.
    void InitAchievementLogging() {}

    /// These report what the player holds: change the purse or the stock first.
    void LogEventMoney(const MoneyEvent& event);
    void LogEventMoneyUse(const MoneyUseEvent& event);
    void LogEventResource(const ResourceEvent& event);
    void LogEventPurchase(double priceUSD, const std::string& logId);
    void LogEventSaleHistory(const ShopConfigItem& shopCfg, double priceUSD, bool firstPurchase,
                             const std::string& logId);
    void LogEventAdvertisement(const std::string& watchAdsLocation, const AdvertisementLog& log,
                               const std::string& logId);
    void LogAdRevenue(const std::string& ad_platform, const std::string& ad_source, const std::string& ad_unit_name,
                      const std::string& ad_format, double revenue);

    /// Every sign-in yields the service's user id. This one asks the platform only if nobody is signed in.
    static Task<std::string> SignIn();
    static Task<std::string> DoSignIn();
    static Task<> SignOut();
    /// Signs in afresh first, as the service demands.
    static Task<> DeleteUser();
    static Task<> DoDeleteUser();
    static Task<std::string> Authen_google(std::string idToken);
    static Task<std::string> Authen_playGamesSignIn(std::string authCode);
    static Task<std::string> Authen_gameCenterSignIn();
    static Task<std::string> Authen_gameCenterSignIn(AuthCredential credential);
    static Task<AuthCredential> GetGameCenterCredentials();
    static Task<std::string> Authen_signInWithApple(std::string identityToken, std::string authorizationCode,
                                                    std::string rawNonce);

private:
    void Start() override;

    Task<> BecomeAvailable();
    void UpdateProperty();
    bool LogFunnelOnce(const std::string& step);
    static std::string IdOrNew(const std::string& id);

    bool isFirebaseAvailable = false;
};

}  // namespace redoubt
