/*
 * Implements the interfaces through which the player's code reaches the server, analytics and the
 * store, without knowing the online classes. Server calls go on to ServerAPIController, and
 * analytics calls to FirebaseController or, for purchase attribution, AdjustController. The
 * adapters hold no data and look up the controller at every call, so they can be connected before
 * the controllers exist.
 */
#include "online/player_ports.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "online/analytics/adjust_controller.h"
#include "online/analytics/firebase_controller.h"
#include "online/server/server_api_controller.h"
#include "online/vendors/in_app_store.h"
#include "player/ports/game_server.h"
#include "player/ports/store.h"

namespace redoubt {
namespace {

/// Widened as it stands, 2.99 would be reported as 2.990000009536743.
double RoundedToCents(float price) {
    // Two decimals are kept, so a float price of 2.99 is reported as the double closest to 2.99.
    return RoundHalfEven(price, 2);
}

// None of the methods is a coroutine itself: each returns the controller's own Task, which the
// caller awaits.
class GameServer : public GameServerPort {
public:
    using Status = ServerAPIResponseStatus;

    // The pointer is tested first, so this can be asked before the controller exists and then
    // answers false. The other methods use the pointer without a test, so this is the question to
    // ask before them.
    bool IsLoggedIn() const override { return ServerAPIController::instance && Client().LoggedInRx().Get(); }
    std::string UID() const override { return Client().UID(); }

    Task<Status> UploadPlayerData(ServerAPIController::PlayerData dicModel) override {
        // The data arrives by value and is moved on, so the upload works on its own copy while the
        // player's models may go on changing.
        return Client().UploadPlayerData(std::move(dicModel));
    }
    Task<Status> SaveCurrency(ServerAPIController::Currencies dicCurrencies) override {
        return Client().SaveCurrency(std::move(dicCurrencies));
    }
    Task<Status> PostToLeaderboard(LeaderboardType type, LeaderboardItemExtraData extraData,
                                   std::int64_t score) override {
        return Client().PostToLeaderboard(type, std::move(extraData), score);
    }
    Task<Status> PostToUserData(LeaderboardType type, LeaderboardItemExtraData extraData) override {
        return Client().PostToUserData(type, std::move(extraData));
    }
    Task<std::optional<LeaderboardInfo>> GetLeaderboardInfo(LeaderboardType type) override {
        return Client().GetLeaderboardInfo(type);
    }
    Task<std::optional<LeaderboardRangeData>> GetLeaderboardRange(LeaderboardType type, int rankStart,
                                                                  int rankEnd) override {
        return Client().GetLeaderboardRange(type, rankStart, rankEnd);
    }

private:
    // Needs the ServerAPIController that AddOnlineManagers adds.
    static ServerAPIController& Client() { return *ServerAPIController::instance; }
};

// Analytics must not disturb the game action that reports it. The methods are noexcept, and an
// exception that left one would end the program, so each body runs inside RunGuarded.
class Analytics : public AnalyticsPort {
public:
    void LogEventAchievement(ObjectIndex object, UpgradeType upgrade, int level,
                             const std::string& logId) noexcept override {
        // Events is called inside the guarded lambda, not before it, so the lookup is covered as
        // well. The arguments are captured by reference, so the lambda must finish before this
        // method returns; the same holds for the methods below.
        RunGuarded([&] { Events().LogEventAchievement(object, upgrade, level, logId); });
    }
    void LogEventAchievement(ObjectIndex object, UpgradeType upgrade, const std::string& logId) noexcept override {
        RunGuarded([&] { Events().LogEventAchievement(object, upgrade, logId); });
    }
    void LogEventAchievement(SkillCardIndex card, int level, const std::string& logId) noexcept override {
        RunGuarded([&] { Events().LogEventAchievement(card, level, logId); });
    }
    void LogEventAchievement(MissionCategoryType category, MissionType mission,
                             const std::string& logId) noexcept override {
        RunGuarded([&] { Events().LogEventAchievement(category, mission, logId); });
    }
    void LogEventMoney(const MoneyEvent& event) noexcept override {
        RunGuarded([&] { Events().LogEventMoney(event); });
    }
    void LogEventMoneyUse(const MoneyUseEvent& event) noexcept override {
        RunGuarded([&] { Events().LogEventMoneyUse(event); });
    }
    void LogEventResource(const ResourceEvent& event) noexcept override {
        RunGuarded([&] { Events().LogEventResource(event); });
    }
    void LogEventPurchase(float priceUSD, const std::string& saleId) noexcept override {
        // Rounded in the same way as in LogEventSaleHistory, so both events report one figure for
        // the same sale.
        RunGuarded([&] { Events().LogEventPurchase(RoundedToCents(priceUSD), saleId); });
    }
    void LogEventSaleHistory(const ShopConfigItem& row, float priceUSD, bool isFirstPurchase,
                             const std::string& saleId) noexcept override {
        RunGuarded([&] { Events().LogEventSaleHistory(row, RoundedToCents(priceUSD), isFirstPurchase, saleId); });
    }
    void UpdateFirstPurchaseShopCash() noexcept override {
        RunGuarded([] { Events().UpdateFirstPurchaseShopCash(); });
    }
    void UpdateLastPurchaseShopCash() noexcept override {
        RunGuarded([] { Events().UpdateLastPurchaseShopCash(); });
    }
    void LogIAP(const PurchaseAttribution& purchase) noexcept override {
        // The one report here that goes to Adjust; the purchase is passed on whole, without
        // rounding a price.
        RunGuarded([&] { AdjustController::instance->LogIAP(purchase); });
    }

private:
    // Returns a reference to the FirebaseController on the managers' node, so that node must be
    // set up before events are logged.
    static FirebaseController& Events() { return *FirebaseController::instance; }
};

// Asks the store anew at each call and caches nothing, so a price follows whatever the store
// currently reports.
class StorePrices : public StorePort {
public:
    std::string CurrencyCode() const override { return Store().CurrencyCode(); }
    double LocalizedPrice(const std::string& productId) const override { return Store().LocalizedPrice(productId); }
};

}  // namespace

// Has to run before the player's code first uses one of these three ports.
void ConnectOnlinePlayerPorts() {
    Port<GameServerPort>::Connect<GameServer>();
    Port<AnalyticsPort>::Connect<Analytics>();
    Port<StorePort>::Connect<StorePrices>();
}

}  // namespace redoubt
