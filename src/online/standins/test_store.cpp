#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "online/standins/stand_ins.h"
#include "online/standins/test_dialog.h"
#include "online/vendors/in_app_store.h"
#include "player/controllers/iap_controller.h"

namespace redoubt {
namespace {

/// Shows the catalogue's US prices and charges nothing.
class TestStore : public InAppStore {
public:
    std::string CurrencyCode() const override { return "USD"; }

    double LocalizedPrice(const std::string& productId) const override {
        return RoundHalfEven(IAPController::instance->GetProductPriceUSD(productId), 2);
    }

    std::string PriceText(const std::string& productId) const override {
        const double price = LocalizedPrice(productId);
        return price > 0 ? fmt::format("${:.2f}", price) : "";
    }

    void Purchase(const std::string& productId) override {
        const std::string price = PriceText(productId);
        if (price.empty()) return Log::Error("[store] {} is not for sale", productId);
        if (sale.IsDone()) sale = Sell(productId, price);
    }

private:
    static Task<> Sell(std::string productId, std::string price) {
        const bool bought = co_await TestDialog::Ask({.glyph = "cart",
                                                      .title = "uitext_standin_store_title",
                                                      .message = "uitext_standin_store_message",
                                                      .parameters = {price},
                                                      .accept = "uitext_standin_store_accept"});
        if (bought) RunGuarded([&] { IAPController::instance->RewardPlayer(productId); });
    }

    Task<> sale;
};

}  // namespace

void ConnectTestStore() {
    Port<InAppStore>::Connect<TestStore>();
}

}  // namespace redoubt
