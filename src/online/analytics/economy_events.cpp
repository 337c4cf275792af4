#include "config/enums/analytics_names.h"
#include "config/tables/shop_configs.h"
#include "engine/core/enum_names.h"
#include "online/analytics/firebase_controller.h"
#include "player/controllers/ability_controller.h"
#include "player/models/currency_model.h"
#include "player/models/statistic_model.h"

namespace redoubt {
namespace {

/// The sales reports match these names letter for letter, placeholder and trailing blank included.
const std::map<std::string, std::string> dicNameShopProduct = {
    {"uitext_shop_package_name_01", "ITEM PACKAGE 1"}, {"uitext_shop_package_name_02", "ITEM PACKAGE 2"},
    {"uitext_shop_package_name_03", "ITEM PACKAGE 3"}, {"uitext_shop_attendance_package_name", "{0}-Day Gift Package"},
    {"uitext_shop_gold_name_01", "CRYSTAL PIECE"},     {"uitext_shop_gold_name_02", "HANDFUL OF CRYSTAL"},
    {"uitext_shop_gold_name_03", "BAG OF CRYSTAL"},    {"uitext_shop_gold_name_04", "PILE OF CRYSTAL "},
    {"uitext_shop_gold_name_05", "CRYSTAL CHEST"},     {"uitext_shop_gold_name_06", "CRYSTAL VAULT"},
};

/// What a money event and a resource event share, around the `details` of what moved.
template <class Event>
EventParameters TransferParameters(const Event& event, const EventParameters& details) {
    EventParameters parameters{{"tag", event.isGet ? "Get" : "Use"},
                               {"u_play_id", event.playId},
                               {"u_achv_id", event.achvId},
                               {"u_sale_id", event.saleId},
                               {"u_ad_id", event.adId}};
    for (const auto& [name, value] : details) parameters[name] = value;
    parameters["reason"] = event.adId.empty() ? event.reason : "SkipAdsReward";
    parameters["reason_detail"] = event.reasonDetail;
    return parameters;
}

std::string DeltaText(bool isGet, std::int64_t delta) {
    return (isGet ? "" : "-") + std::to_string(delta);
}

}  // namespace

void FirebaseController::LogEventMoney(const MoneyEvent& event) {
    const std::int64_t gold = GetPlayerModel<CurrencyModel>().currencyGold.Get();
    const std::int64_t paid = GetPlayerModel<StatisticModel>().goldPaidRx.Get();
    LogEvent("money", TransferParameters(event, {{"money_category", event.isFree ? "GetFreeCrystal" : "GetPaidCrystal"},
                                                 {"money_delta", DeltaText(event.isGet, event.delta)},
                                                 {"money_hold", event.isFree ? gold - paid : paid}}));
}

void FirebaseController::LogEventMoneyUse(const MoneyUseEvent& event) {
    for (const auto& [amount, isFree] : {std::pair{event.freeUse, true}, {event.paidUse, false}}) {
        if (amount <= 0) continue;
        LogEventMoney({.isGet = false,
                       .delta = amount,
                       .reason = event.reason,
                       .reasonDetail = event.reasonDetail,
                       .isFree = isFree,
                       .playId = event.playId,
                       .achvId = event.achvId,
                       .saleId = event.saleId});
    }
}

void FirebaseController::LogEventResource(const ResourceEvent& event) {
    const auto* stock = AbilityController::GetCount(event.ability);
    const int held = stock ? static_cast<int>(stock->Get()) : 0;
    LogEvent("resource", TransferParameters(event, {{"resource_category", ToResourceCategory(event.ability)},
                                                    {"resource_name", ToNameStringEnglish(event.ability)},
                                                    {"resource_delta", DeltaText(event.isGet, event.delta)},
                                                    {"resource_hold", held}}));
}

void FirebaseController::LogEventPurchase(double priceUSD, const std::string& logId) {
    LogEvent("purchase", {{"transaction_id", IdOrNew(logId)}, {"currency", "USD"}, {"value", priceUSD}});
}

void FirebaseController::LogEventSaleHistory(const ShopConfigItem& shopCfg, double priceUSD, bool firstPurchase,
                                             const std::string& logId) {
    const auto english = dicNameShopProduct.find(shopCfg.resource_name);
    LogEvent("saleshistory",
             {{"u_sale_id", IdOrNew(logId)},
              {"product_id", shopCfg.purchase_price},
              {"product_name", english != dicNameShopProduct.end() ? english->second : shopCfg.resource_name},
              {"category", EnumName(shopCfg.category)},
              {"category_sub", ""},
              {"revenue", priceUSD},
              {"discount", 0},
              {"first_conversion", firstPurchase ? "Y" : "N"},
              {"place", "Shop"}});
}

void FirebaseController::LogEventAdvertisement(const std::string& watchAdsLocation, const AdvertisementLog& log,
                                               const std::string& logId) {
    LogEvent("advertisement", {{"tag", log.tag},
                               {"u_ad_id", logId},
                               {"ad_type", log.adType},
                               {"ad_placement", watchAdsLocation},
                               {"ad_network", log.adNetwork},
                               {"ad_unit_id", log.adUnitId},
                               {"ad_revenue", log.adRevenue},
                               {"reward", log.reward},
                               {"error_code", log.errorCode},
                               {"error_info", log.errorInfo}});
}

void FirebaseController::LogAdRevenue(const std::string& ad_platform, const std::string& ad_source,
                                      const std::string& ad_unit_name, const std::string& ad_format, double revenue) {
    LogEvent("ad_impression", {{"ad_platform", ad_platform},
                               {"ad_source", ad_source},
                               {"ad_unit_name", ad_unit_name},
                               {"ad_format", ad_format},
                               {"value", revenue},
                               {"currency", "USD"}});
}

}  // namespace redoubt
