/*
 * Turns a product sold by the store into goods, statistics and analytics. `RewardPlayer` looks for
 * the product among the event offers, then the event steps, then the shop rows, and grants and
 * counts it within one `SaveTogether`. Each grant returns a function that shows the success
 * dialog, and for shop products sends the queued reports first; it runs only after the save. Those
 * functions refer to config rows by reference, so the tables must stay loaded until then. The
 * catalogue prices have to be read before a sale is counted.
 */
#include "player/controllers/iap_controller.h"

#include "config/config_manager.h"
#include "config/tables/event_configs.h"
#include "config/tables/shop_configs.h"
#include "engine/core/log.h"
#include "engine/core/port.h"
#include "engine/core/text_tools.h"
#include "framework/csv/csv.h"
#include "framework/utils/files.h"
#include "framework/utils/parsing.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/event_controller.h"
#include "player/controllers/required.h"
#include "player/controllers/reward_controller.h"
#include "player/controllers/shop_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/statistic_controller.h"
#include "player/models/shop_model.h"
#include "player/models/statistic_model.h"
#include "player/ports/dialogs.h"
#include "player/ports/store.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {

namespace {

/// The analytics events of a grant, sent once it is saved.
using Reports = std::vector<std::function<void()>>;

constexpr const char* saleReason = "IAPShop";
// Positions in a catalogue record, counted from zero; they must change together with the layout of
// the file.
constexpr std::size_t productIdCell = 0;
constexpr std::size_t priceListCell = 6;

// A missing price does not stop the sale: it is logged, and the purchase adds 0 to the paid total.
float CataloguePrice(const std::map<std::string, float>& prices, const std::string& productId) {
    if (const auto found = prices.find(productId); found != prices.end()) return found->second;
    Log::Error("[IAP] the product catalogue has no price for {}", productId);
    return 0;
}

void CountPaidGold(int amount, const ShopConfigItem& row, const std::string& saleId, Reports& reports) {
    // The statistic changes now, as part of the grant's save, while the analytics event only joins
    // the queue.
    StatisticController::AddGoldPaid(amount);
    // `saleId` is a reference to the caller's string, and the capture by value makes a copy that
    // lasts until the report is sent.
    reports.push_back([=, &row] {
        Port<AnalyticsPort>::Get().LogEventMoney(
            {.delta = amount, .reason = saleReason, .reasonDetail = row.index, .isFree = false, .saleId = saleId});
    });
}

void GrantPackage(const ShopConfigItem& row, const ShopPackageConfigItem& package, const std::string& saleId,
                  Reports& reports) {
    for (const auto& item : package.lItem) {
        // The row multiplies the whole package: an item with a count of 3 in a row with an
        // `item_count` of 2 gives 6.
        const int amount = item.count * row.item_count;
        RewardController::AddItem(item.index, amount);
        // Gold inside a package counts as paid gold, just like gold sold on its own.
        if (item.index == "gold") CountPaidGold(amount, row, saleId, reports);
        // One item can stand for several names. Each ability among them is reported with the full
        // amount, and the other names are skipped.
        for (const std::string& name : RewardController::GetListItem(item.index)) {
            const AbilityIndex ability = GetAbilityType(name);
            if (ability == AbilityIndex::none) continue;
            reports.push_back([=, &package] {
                Port<AnalyticsPort>::Get().LogEventResource({.ability = ability,
                                                             .delta = amount,
                                                             .reason = saleReason,
                                                             .reasonDetail = package.index,
                                                             .saleId = saleId});
            });
        }
    }
}

}  // namespace

void IAPController::Awake() {
    SceneSingleton::Awake();
    ReadProductCatalog(StaticUtils::GetResourceFileText("product-catalog.csv"));
}

void IAPController::ReadProductCatalog(std::string_view csv) {
    // Cleared because `emplace` does not replace an existing key; without this, a second reading
    // would keep the old prices. For the same reason, the first of two records with the same
    // product id wins.
    dicProductCatalogKorean.clear();
    dicProductCatalogUSD.clear();
    CsvReader reader(csv);
    reader.ReadRecord();  // The header.
    while (const std::optional<CsvRecord> record = reader.ReadRecord()) {
        // Each record needs both a KR and a US price, since `ParsePrice` fails on a missing one
        // and ends the reading.
        dicProductCatalogKorean.emplace(record->at(productIdCell), ParsePrice(record->at(priceListCell), "KR"));
        dicProductCatalogUSD.emplace(record->at(productIdCell), ParsePrice(record->at(priceListCell), "US"));
    }
}

// The list alternates country codes and prices in millionths. From "US;990000;KR;1500000000", KR
// skips the first pair and matches at index 2, giving 1500; US gives 0.99.
float IAPController::ParsePrice(std::string_view raw, std::string_view countryCode) {
    const std::vector<std::string> pieces = SplitText(raw, ';');
    // Written as `i + 1 < size` so that a last piece without a partner is ignored and an empty
    // list does not underflow the unsigned size.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        if (Trim(pieces[i]) == countryCode) return StaticUtils::StringToFloat(pieces[i + 1]) / 1'000'000;
    }
    Fail("the price list \"{}\" has no price for {}", raw, countryCode);
}

float IAPController::GetProductPrice(const std::string& productId) const {
    return CataloguePrice(dicProductCatalogKorean, productId);
}

float IAPController::GetProductPriceUSD(const std::string& productId) const {
    return CataloguePrice(dicProductCatalogUSD, productId);
}

std::string IAPController::CurrencyCode() {
    return Port<StorePort>::Get().CurrencyCode();
}

void IAPController::RewardPlayer(const std::string& productId, std::optional<AttributionParams> eventParams) {
    std::function<void()> showSuccess;
    // Goods, counts and statistics go into one save, so that a sale is not stored with only some
    // of them.
    PlayerModelManager::instance->SaveTogether([&] {
        // The event tables come first, so a product listed both there and in the shop is treated
        // as an event product.
        if (const auto* offer = ConfigManager::GetConfig<EventOfferConfig>().GetItemWithProductId(productId)) {
            showSuccess = GrantEventProduct(*offer, EventIndex::black_friday_offer);
        } else if (const auto* step =
                       ConfigManager::GetConfig<EventEndlessRewardConfig>().GetItemWithProductId(productId)) {
            showSuccess = GrantEventProduct(*step, EventIndex::black_friday_reward);
        } else {
            showSuccess = GrantShopProduct(
                Required(ConfigManager::GetConfig<ShopConfig>().GetShopItem(productId), "product", productId),
                std::move(eventParams));
        }
    });
    // Not reached when the save throws, so success is not announced for a grant that was not
    // stored.
    showSuccess();
    // Starts only after the local save, and its result is not waited for.
    PlayerModelManager::UploadPlayerData().Forget();
}

std::function<void()> IAPController::GrantEventProduct(const EventProduct& row, EventIndex event) {
    // The package is granted here for both events, because the counting call below grants nothing
    // for a cash product.
    EventController::GrantPackage(row.index);
    EventController::BuyItemEventByCash(row.productId(), event);
    return [&row] { ShowNotificationSuccess(row.resource_name); };
}

std::function<void()> IAPController::GrantShopProduct(const ShopConfigItem& row,
                                                      std::optional<AttributionParams> eventParams) {
    // One id for the whole sale, so that its separate analytics events can be matched.
    const std::string saleId = GenerateLogID();
    // May be null, as for a plain gold row; only the branches that need a package insist on one.
    const auto* package = ShopConfig::shopPackageConfig().GetShopPackageConfigItem(row.index);
    // Sent once the grant is saved: a sale that is not is delivered again, and would be counted twice.
    Reports reports;
    // Tested before the category, so that a package collected day by day is opened for collection
    // and not handed over whole.
    if (ShopController::IsDailyCollectPackage(row)) {
        ShopController::BuyShopAccountSpecialDaily(row.index);
    } else if (row.category == CategoryType::package) {
        GrantPackage(row, Required(package, "package row", row.index), saleId, reports);
    } else if (row.category == CategoryType::gold) {
        // For a gold row `item_count` is the amount of gold itself, not a multiplier as it is for
        // packages.
        CurrencyController::AddCurrencyGold(row.item_count);
        CountPaidGold(row.item_count, row, saleId, reports);
    }

    CountPurchase(row, saleId, reports);
    // The statistics that it reports are those of the grant, which nothing after it changes.
    reports.push_back([productId = row.productId(), eventParams = std::move(eventParams)]() mutable {
        LogIAP(productId, std::move(eventParams));
    });
    // Comes after `CountPurchase`, which looks at `firstPurchase`; recording this sale earlier
    // could hide that it is the first.
    ShopController::AddShopCashItem(row.productId(), 1);
    // The queue is moved into the returned function, because the local one is gone by the time the
    // save has finished.
    return [&row, package, reports = std::move(reports)] {
        for (const auto& report : reports) report();
        ShowNotificationSuccess(row, package);
    };
}

void IAPController::CountPurchase(const ShopConfigItem& row, const std::string& saleId, Reports& reports) const {
    const float priceUSD = GetProductPriceUSD(row.productId());
    auto& statistics = GetPlayerModel<StatisticModel>();
    // Two running totals are kept, one from the Korean price list and one from the US list, with
    // no conversion between them.
    statistics.iapPaid.Add(GetProductPrice(row.productId()));
    statistics.iapPaidUSD.Add(priceUSD);
    StatisticController::AddStatistic(StatisticType::iap_purchased, 1);

    // An unset date means that nothing was bought before. This is settled now and not inside the
    // report, which runs after the sale has been recorded.
    const bool isFirst = GetPlayerModel<ShopModel>().firstPurchase == DateTime();
    reports.push_back([=, &row] {
        Port<AnalyticsPort>::Get().LogEventPurchase(priceUSD, saleId);
        Port<AnalyticsPort>::Get().LogEventSaleHistory(row, priceUSD, isFirst, saleId);
    });
}

void IAPController::LogIAP(const std::string& productId, std::optional<AttributionParams> eventParams) {
    // Read when the report is sent, so the totals already include this sale.
    const auto& statistics = GetPlayerModel<StatisticModel>();
    Port<AnalyticsPort>::Get().LogIAP({
        .productId = productId,
        .currencyCode = CurrencyCode(),
        .price = Port<StorePort>::Get().LocalizedPrice(productId),
        .paidTotal = statistics.iapPaid.Get(),
        .iapBought = statistics.iapPurchased.Get(),
        .highestStage = StageController::GetStageMaxClear(),
        .playtimeSeconds = statistics.playtimeSeconds.Get(),
        .goldUsed = statistics.goldUsed.Get(),
        .itemCount = statistics.itemPurchased.Get(),
        .eventParams = std::move(eventParams),
    });
}

void IAPController::ShowNotificationSuccess(const ShopConfigItem& row, const ShopPackageConfigItem* package) {
    TextParams parameters;
    // `package` is used only for a daily package, which must therefore have a package row; for
    // other products it may be null.
    if (ShopController::IsDailyCollectPackage(row)) parameters.push_back(package->GetCountDaysRecevied());
    ShowNotificationSuccess(row.resource_name, parameters);
}

void IAPController::ShowNotificationSuccess(const std::string& nameKey, const TextParams& parameters) {
    // The product name travels as a text key with its own parameters, nested inside those of the
    // message.
    Port<PlayerDialogsPort>::Get().ShowOk(
        {.messageKey = "uitext_shop_purchase_complete", .parameters = {LocalizedParameter{nameKey, parameters}}});
}

}  // namespace redoubt
