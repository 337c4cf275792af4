#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/platform/application.h"
#include "framework/json/json.h"
#include "framework/utils/files.h"
#include "online/standins/stand_ins.h"
#include "online/standins/test_dialog.h"
#include "online/vendors/in_app_store.h"
#include "player/controllers/iap_controller.h"
#include "player/ports/analytics.h"
#include "player/ports/dialogs.h"

namespace redoubt {
namespace {

/// A sale that is paid for and not yet delivered.
struct PendingSale {
    std::string saleId;
    std::string productId;
};
BOOST_DESCRIBE_STRUCT(PendingSale, (), (saleId, productId))

/// The sales that the store still owes the game, kept beside the game's data as a real store keeps them on its side.
/// A sale leaves the book only once the game has saved its reward.
class SalesBook {
public:
    SalesBook() try {
        if (StaticUtils::CheckFileExist(Path(), true))
            StaticUtils::JsonPopulateAndClear(StaticUtils::ReadTextFile(Path(), true), sales);
    } catch (const std::exception& error) {
        Log::Error("[store] cannot read the pending sales: {}", error.what());
    }

    const std::vector<PendingSale>& Sales() const { return sales; }

    /// Whether the sale is in the book. One that cannot be written down is not made.
    bool Add(const PendingSale& sale) {
        sales.push_back(sale);
        if (Write()) return true;
        sales.pop_back();
        return false;
    }

    void Finish(const std::string& saleId) {
        std::erase_if(sales, [&](const PendingSale& sale) { return sale.saleId == saleId; });
        Write();
    }

private:
    static std::string Path() { return (Application::DataFolder() / "standins" / "store_pending.json").string(); }

    bool Write() const try {
        StaticUtils::WriteTextFile(Path(), StaticUtils::JsonSerialize(sales), true);
        return true;
    } catch (const std::exception& error) {
        Log::Error("[store] cannot write the pending sales: {}", error.what());
        return false;
    }

    std::vector<PendingSale> sales;
};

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

    void DeliverPending() override {
        // A copy, as each delivery that goes through changes the book.
        for (const PendingSale& pending : std::vector(book.Sales())) Deliver(pending);
    }

private:
    static Task<> Sell(std::string productId, std::string price) {
        const bool bought = co_await TestDialog::Ask({.glyph = "cart",
                                                      .title = "uitext_standin_store_title",
                                                      .message = "uitext_standin_store_message",
                                                      .parameters = {price},
                                                      .accept = "uitext_standin_store_accept"});
        if (!bought) co_return;
        // The store that sells now: a game started anew meanwhile has one of its own.
        auto* store = dynamic_cast<TestStore*>(&Store());
        if (!store) co_return Log::Error("[store] the sale of {} ended with its store", productId);
        const PendingSale pending{.saleId = GenerateLogID(), .productId = std::move(productId)};
        if (!store->book.Add(pending))
            co_return Port<PlayerDialogsPort>::Get().ShowOk({.messageKey = "uitext_standin_store_failed"});
        store->Deliver(pending);
    }

    void Deliver(const PendingSale& pending) {
        try {
            IAPController::instance->RewardPlayer(pending.productId);
        } catch (const std::exception& error) {
            Log::Error("[store] sale {} of {} stays pending: {}", pending.saleId, pending.productId, error.what());
            return Port<PlayerDialogsPort>::Get().ShowOk({.messageKey = "uitext_shop_purchase_pending"});
        }
        book.Finish(pending.saleId);
    }

    SalesBook book;
    Task<> sale;
};

}  // namespace

void ConnectTestStore() {
    Port<InAppStore>::Connect<TestStore>();
}

}  // namespace redoubt
