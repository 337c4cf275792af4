#pragma once

#include "config/enums/shop.h"
#include "framework/common/scene_singleton.h"
#include "framework/localization/text_params.h"
#include "player/ports/analytics.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace redoubt {

struct EventProduct;
struct ShopConfigItem;
struct ShopPackageConfigItem;

/// Grants what the platform's store has sold, and keeps the catalogue prices by which purchases are counted.
class IAPController : public SceneSingleton<IAPController> {
public:
    /// The store calls this once for each completed purchase, and may finish the sale once it returns: the reward is
    /// saved then. It throws for a product that no table has and when the reward cannot be saved, and the player is
    /// then left as before it, for the store to deliver the sale again.
    void RewardPlayer(const std::string& productId, std::optional<AttributionParams> eventParams = {});

    /// The catalogue's prices in Korea and in the United States; 0, logged, for a product that it lacks.
    float GetProductPrice(const std::string& productId) const;
    float GetProductPriceUSD(const std::string& productId) const;
    /// The store's currency; empty until it has loaded its products.
    static std::string CurrencyCode();

    /// Replaces the prices. The packaged catalogue is read as the controller wakes.
    void ReadProductCatalog(std::string_view csv);
    /// One country's price from a list such as "KR;1200000000;US;990000", which is in millionths. Throws without one.
    static float ParsePrice(std::string_view raw, std::string_view countryCode);

private:
    void Awake() override;

    /// Each grants the product and yields how to tell the player and the analytics, once the grant is saved.
    static std::function<void()> GrantEventProduct(const EventProduct& row, EventIndex event);
    std::function<void()> GrantShopProduct(const ShopConfigItem& row, std::optional<AttributionParams> eventParams);
    /// Adds the sale to the statistics, and to `reports` the analytics events that tell it.
    void CountPurchase(const ShopConfigItem& row, const std::string& saleId,
                       std::vector<std::function<void()>>& reports) const;
    static void LogIAP(const std::string& productId, std::optional<AttributionParams> eventParams);
    static void ShowNotificationSuccess(const ShopConfigItem& row, const ShopPackageConfigItem* package);
    static void ShowNotificationSuccess(const std::string& nameKey, const TextParams& parameters = {});

    std::map<std::string, float> dicProductCatalogKorean;
    std::map<std::string, float> dicProductCatalogUSD;
};

}  // namespace redoubt
