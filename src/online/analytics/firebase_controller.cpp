#include "online/analytics/firebase_controller.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/port.h"
#include "engine/core/text_tools.h"
#include "online/server/server_api_config.h"
#include "online/server/server_api_controller.h"
#include "online/vendors/analytics_sdk.h"
#include "player/controllers/stage_controller.h"
#include "player/models/shop_model.h"
#include "player/models/statistic_model.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {
namespace {

Global<std::string> logIDForErrorLoadGame;

AnalyticsSdk& Sdk() {
    return Port<AnalyticsSdk>::Get();
}

void SetDateProperty(const std::string& name, DateTime date) {
    Sdk().SetUserProperty(name, date.ToString("yyyy-MM-dd HH:mm:ss"));
}

void SetInstallProperties(const StatisticModel& statistics) {
    const DateTime date = statistics.installDate;
    if (date <= DateTime(1900, 4, 30) || date >= DateTime(2077, 11, 16, 23, 59, 59)) return;
    SetDateProperty("install_date", date);
    Sdk().SetUserProperty("install_version", statistics.installVersion);
}

void SetProgressProperties(const StatisticModel& statistics) {
    const auto setCount = [](const char* name, std::int64_t count) {
        Sdk().SetUserProperty(name, std::to_string(count));
    };
    setCount("login_day_count", statistics.loginDayCount.Get());
    setCount("total_playtime", statistics.playtimeSeconds.Get());
    setCount("best_stage", StageController::GetStageMaxClear());
    Sdk().SetUserProperty("total_purchase_amount", ReplaceAll(ShortestText(statistics.iapPaidUSD.Get()), ".", ","));
    setCount("total_purchase_count", statistics.iapPurchased.Get());
    setCount("total_ad_view_count", statistics.adWatched.Get());
    setCount("total_gold_spent", statistics.goldUsed.Get());
}

}  // namespace

void FirebaseController::Start() {
    BecomeAvailable().Forget();
}

Task<> FirebaseController::BecomeAvailable() {
    const DependencyStatus status = co_await Sdk().CheckAndFixDependencies();
    if (status != DependencyStatus::Available) {
        Log::Error("[firebase] resolve dependency fail, status={}", EnumName(status));
        co_return;
    }
    Log::Info("[firebase] appId={}", Sdk().AppId());
    isFirebaseAvailable = true;
}

bool FirebaseController::LogEvent(const std::string& name, const EventParameters& parameters) {
    if (!isFirebaseAvailable) {
        Log::Error("firebase is not available");
        return false;
    }
    try {
        UpdateProperty();
        Sdk().LogEvent(name, parameters);
        return true;
    } catch (const std::exception& error) {
        Log::Error("[firebase] sending {} failed: {}", name, error.what());
        return false;
    }
}

void FirebaseController::UpdateProperty() {
    Sdk().SetUserId(ServerAPIController::instance->UID());
    // The run's first event may come before the saves are read.
    const StatisticModel* statistics = PlayerModelManager::IsLoaded() ? &GetPlayerModel<StatisticModel>() : nullptr;
    if (statistics) SetInstallProperties(*statistics);
    Sdk().SetUserProperty("server", ServerAPIConfig::instance().isDev ? "Test" : "Live");
    if (statistics) SetProgressProperties(*statistics);
}

void FirebaseController::UpdateFirstPurchaseShopCash() {
    SetDateProperty("first_purchase", GetPlayerModel<ShopModel>().firstPurchase);
}

void FirebaseController::UpdateLastPurchaseShopCash() {
    SetDateProperty("last_purchase", GetPlayerModel<ShopModel>().lastPurchase);
}

std::string FirebaseController::GenerateLogID(int size) {
    return redoubt::GenerateLogID(size);
}

std::string FirebaseController::IdOrNew(const std::string& id) {
    return Trim(id).empty() ? GenerateLogID() : id;
}

std::string FirebaseController::GetUID() {
    const ServerAPIController& server = *ServerAPIController::instance;
    return server.LoggedInRx().Get() ? server.UID() : "";
}

const std::string& FirebaseController::GetLogIDForErrorLoadGame() {
    if (logIDForErrorLoadGame->empty()) *logIDForErrorLoadGame = GenerateLogID();
    return *logIDForErrorLoadGame;
}

}  // namespace redoubt
