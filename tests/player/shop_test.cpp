/*
 * Delivers store purchases straight through RewardPlayer and checks what the player, the
 * statistics, the analytics and the save hold afterwards. The sums rest on the small tables: a
 * player starts with 1000 gold, and each expected total adds the products bought. Restart is used
 * throughout to tell saved state from state in memory. Further tests move the clock over midnights
 * and event dates, or make the disk refuse writes and expect a sale to be undone whole.
 */
#include "config/config_manager.h"
#include "config/tables/event_configs.h"
#include "engine/core/whole_file.h"
#include "player/controllers/event_controller.h"
#include "player/controllers/game_loop_controller.h"
#include "player/controllers/iap_controller.h"
#include "player/controllers/shop_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/models/event_models.h"
#include "player/models/shop_model.h"
#include "player/models/statistic_model.h"
#include "player/player_fixture.h"
#include "player/save_refusals.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

class Shop : public PlayerTest {
protected:
    // Reads the catalogue, then delivers without a payment step. Prices are in millionths:
    // US;2500000 is $2.5 and KR;3000000000 is 3000. The row for `starter` is untidy on purpose: KR
    // has spaces around it and comes twice, and JP has no price, yet 6000 must be the price used.
    static void Buy(const std::string& productId) {
        IAPController::instance->ReadProductCatalog(
            "id,,,,,,prices\n"
            "gold_pile,,,,,,KR;3000000000;US;2500000\n"
            "starter,,,,,,US;5000000; KR ;6000000000;KR;1;JP\n"
            "energy_package,,,,,,KR;0;US;0\n"
            "attendance,,,,,,KR;0;US;0\n");
        IAPController::instance->RewardPlayer(productId);
    }
};

TEST_F(Shop, APurchaseIsGrantedCountedAndReported) {
    Buy("gold_pile");
    Buy("starter");
    // `starter` has a count of 3 over a package of 100 gold and 2 heroes, hence +300 and +6. The
    // paid total runs on from 3000 to 3000 + 6000 = 9000, and only the first purchase is a first
    // sale.
    EXPECT_THAT(analytics->events,
                ElementsAre("IAPShop +700 paid", "purchase $2.5", "first sale $2.5",
                            "attribution gold_pile paid 3000 bought 1", "IAPShop +300 paid", "hero +6", "purchase $5",
                            "sale $5", "attribution starter paid 9000 bought 2"));
    EXPECT_EQ(dialogs->notices.size(), 2u);
    EXPECT_FALSE(ShopController::IsUnlimitEnergy());
    Buy("energy_package");
    // An unknown product throws and must leave no trace: the count below stays at 3.
    EXPECT_ANY_THROW(Buy("no_such_product"));

    Restart();
    const auto& statistics = GetPlayerModel<StatisticModel>();
    // 1000 at the start + 700 + 300. The paid gold below leaves out the starting 1000.
    EXPECT_EQ(Gold(), 2000);
    EXPECT_EQ(Stock(AbilityIndex::hero), 6);
    EXPECT_EQ(statistics.goldPaidRx.Get(), 1000);
    EXPECT_EQ(statistics.iapPurchased.Get(), 3);
    // `energy_package` costs 0, so it raises the count of purchases but not the sum.
    EXPECT_NEAR(statistics.iapPaid.Get(), 9000, 0.01);
    EXPECT_FALSE(ShopController::IsCanBuyItemCash("starter"));
    EXPECT_TRUE(ShopController::IsUnlimitEnergy());
}

TEST_F(Shop, ADayByDayPackageOpensOneDayAtEachMidnight) {
    const std::string package = "attendance";
    const auto canCollect = [&](int day) {
        return ShopController::IsCanRecevieFromShopAccountSpecialDaily(package, day);
    };
    // The package holds two days and can be bought twice. The second round begins as soon as day 2
    // is collected, with no midnight between.
    for (int round = 1; round <= 2; ++round) {
        EXPECT_TRUE(ShopController::IsCanBuyShopAccounSpecialDaily(package));
        // In round 2 this shows that day 1 of the first round does not carry over.
        EXPECT_FALSE(canCollect(1));
        Buy(package);
        EXPECT_TRUE(canCollect(1));
        ShopController::ReceviedFromShopAccountSpecialDaily(package, 1);
        // Day 1 is used up, day 2 waits for midnight, and the package is not sold again while a
        // day is still to come.
        EXPECT_FALSE(canCollect(1) || canCollect(2) || ShopController::IsCanBuyShopAccounSpecialDaily(package));

        Restart(24);
        EXPECT_TRUE(canCollect(2));
        ShopController::ReceviedFromShopAccountSpecialDaily(package, 2);
    }
    EXPECT_FALSE(ShopController::IsCanBuyShopAccounSpecialDaily(package));
}

TEST_F(Shop, AMidnightThatCannotBeSavedAtFirstStillOpensOneDay) {
    Buy("attendance");
    PassHours(1);
    TimeMenuController::AddTime(24 * 60);
    const auto saves = folder / "PlayerModels", aside = folder / "aside";
    rename(saves, aside);
    // A plain file now has the folder's name, so no save can be written beneath it.
    WriteWholeFile(saves, {});
    engine->RunFor(5);
    // Taking the errors out also empties the list, so these expected ones are not left in it.
    EXPECT_GE(std::exchange(unhandled, {}).size(), 4u) << "each tick tries again";
    // A failed reset must not stay marked as running.
    EXPECT_FALSE(GameLoopController::instance->isResetingDaily);

    // The file has to go first, since a folder cannot be renamed onto it.
    remove(saves);
    rename(aside, saves);
    engine->RunFor(2);
    auto& package = *ShopController::GetShopAccountSpecialDailyItem("attendance");
    // One day from the purchase and one from the midnight, however many tries that midnight took.
    EXPECT_EQ(ShopController::GetShopDetailAccountSpecialDailyItem(package)->maxDaysCanRecevie.Get(), 2);
}

TEST_F(Shop, AnEventIsOpenWithinItsDatesFromItsStageUntilItSellsOut) {
    const auto isOpen = [] { return EventController::IsCanOpenEventOffer(EventIndex::black_friday_offer); };
    PassHours(12);
    EXPECT_FALSE(isOpen());
    // A locked event still keeps a record of each offer from its first look.
    EXPECT_FALSE(GetPlayerModel<EventOfferModel>().offerItems.empty());
    StageController::UnlockStage(2);
    EXPECT_TRUE(isOpen());
    // The steps add up. If the event opened t hours ago, with t under 1, they lead to t - 1,
    // before the opening, then t + 24, at or past the close, then t + 23, inside again.
    for (auto [hours, open] : {std::pair{-1, false}, {25, false}, {-1, true}}) {
        PassHours(hours);
        EXPECT_EQ(isOpen(), open);
    }

    Buy("offer");
    EXPECT_TRUE(EventController::notifyCompletePurchasedOffer->Get());
    Restart();
    // The offer can be had once, so it is closed now although its dates still hold.
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(Gold(), 1040);
    // The catalogue in Buy has no row for `offer`: its 40 gold is granted, but no purchase is
    // counted.
    EXPECT_EQ(GetPlayerModel<StatisticModel>().iapPurchased.Get(), 0);

    // Row 0 is the offer's event, which the small tables add first. Under a new event id the
    // sold-out record no longer applies.
    ConfigManager::GetConfig<EventGeneralConfig>().listConfigItems[0].event_id = "spring";
    EXPECT_TRUE(isOpen());
}

TEST_F(Shop, EachStepOfTheChainIsGrantedOnce) {
    EventController::ClaimEventEndlessReward("free_step");
    EXPECT_FALSE(EventController::IsCompletedEventEndless(EventIndex::black_friday_reward));
    Buy("cash_step");
    Restart();
    EXPECT_TRUE(EventController::IsCompletedEventEndless(EventIndex::black_friday_reward));
    // 1000 + 40 for the free step + 40 for the cash step.
    EXPECT_EQ(Gold(), 1080);
}

TEST_F(Shop, ASaleThatCannotBeSavedLeavesThePlayerAsBefore) {
    struct Case {
        const char* product;
        // A factory, not a refusal, because the refusal must begin only inside the block that
        // tests it.
        std::function<std::unique_ptr<Refusal>()> refuse;
        // Gold that the product adds once it is delivered; 0 for `attendance`, which pays by the
        // day.
        int gold;
    };
    const auto fullDisk = [] { return std::make_unique<FullDisk>(); };
    // One that refuses a later file than others of the grant, which are written and must be written back.
    const auto refused = [](const char* model) {
        return [=] { return std::make_unique<ReadOnlyFolder>(fmt::format("PlayerModels/{}.bin", model)); };
    };
    // The cases share one player whose saves carry over, so gold is compared with the sum at the
    // start of each case. `cash_step` is delivered in two cases despite its limit of one: delivery
    // does not ask for the limit.
    const Case cases[] = {
        {"gold_pile", fullDisk, 700},
        {"gold_pile", refused("StatisticModel"), 700},
        {"starter", refused("ShopModel"), 300},
        {"attendance", fullDisk, 0},
        {"attendance", refused("StatisticModel"), 0},
        {"cash_step", fullDisk, 40},
        {"cash_step", refused("EventEndlessModel"), 40},
    };
    for (const auto& [product, refuse, paid] : cases) {
        SCOPED_TRACE(product);
        // Starting from the disk makes `before` comparable with the state loaded after the failed
        // sale.
        Restart();
        const std::string before = Manager().Encode();
        const std::int64_t gold = Gold();
        dialogs->notices.clear();
        dialogs->toasts.clear();
        analytics->events.clear();
        // Logged in, so that an empty list of sent models means something.
        server->isLoggedIn = true;
        server->models.clear();
        {
            // Lives to the end of this block, so the restart and the second purchase find a
            // working disk.
            const auto refusal = refuse();
            EXPECT_ANY_THROW(Buy(product));
            // Checked while writing is still refused: the state in memory must be back as well.
            EXPECT_EQ(Manager().Encode(), before);
        }
        EXPECT_TRUE(dialogs->notices.empty());
        EXPECT_THAT(analytics->events, testing::IsEmpty()) << "the sale is told once, when it is delivered";
        EXPECT_TRUE(dialogs->toasts.empty()) << "the store tells the player";
        EXPECT_TRUE(server->models.empty()) << "the cloud is not sent what the disk lacks";
        // Loads what is on the disk, where a file already written for the failed sale would show.
        Restart();
        EXPECT_EQ(Manager().Encode(), before);

        Buy(product);
        EXPECT_EQ(dialogs->notices.size(), 1u);
        // `cash_step` has no price in the catalogue and so no purchase event. The prefix does not
        // match "sale" or "first sale".
        if (std::string_view(product) != "cash_step")
            EXPECT_EQ(std::ranges::count_if(analytics->events,
                                            [](const std::string& event) { return event.starts_with("purchase"); }),
                      1);
        Restart();
        EXPECT_EQ(Gold(), gold + paid);
        // For `attendance`, whose gold does not change, this alone shows that the delivery was
        // saved.
        EXPECT_NE(Manager().Encode(), before);
    }
}

}  // namespace
}  // namespace redoubt
