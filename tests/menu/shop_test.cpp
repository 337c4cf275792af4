/*
 * Buys from the shop in each way it offers, for gold, for an ad or through the store, and checks
 * the gold, the stock and the texts on the cards afterwards. The Shop fixture starts in the menu
 * with 950 gold, and its helpers open a tab, pay in the store's test dialog and dismiss what pops
 * up. Several tests make saving fail during a purchase and then check that nothing was half done,
 * often with a restart to read back what was really saved. The last group opens the same dialogs
 * during a battle, where they also pause the game and put the pause back.
 */
#include <gmock/gmock.h>

#include "battle/dialogs/buff_offers.h"
#include "battle/hud/battle_currency.h"
#include "battle/modes/game_play_manager.h"
#include "config/tables/shop_configs.h"
#include "hub_game.h"
#include "menu/shop/item_shop_gold_presenter.h"
#include "menu/shop/popup_purchase.h"
#include "player/controllers/ability_controller.h"
#include "player/controllers/shop_controller.h"
#include "player/controllers/statistic_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/models/buff_model.h"
#include "player/models/shop_model.h"
#include "player/ports/running_battle.h"
#include "player/save_refusals.h"
#include "support/game/battle_game.h"
#include "widgets/ports/dialogs_port.h"

namespace redoubt {
namespace {

std::int64_t Gold() {
    return CurrencyController::GetCurrencyGold();
}

int Stock(AbilityIndex ability) {
    return AbilityController::GetCount(ability)->Get();
}

// Hands out the row of the loaded config itself and not a copy, so a test that writes to it
// changes what the shop sells.
ShopConfigItem& ShopRow(std::string_view index) {
    return Edit(ConfigManager::GetConfig<ShopConfig>().GetShopItemFromIndex(index));
}

bool IsGrey(const Driver& game, std::string_view button) {
    return game.Get(button).Require<CanvasGroup>().grayscale == 1;
}

class Shop : public testing::Test {
protected:
    void Open(const std::string& tab) {
        game.Tap("btnShop");
        game.Tap("btnTab_" + tab);
    }
    void Dismiss(std::string_view popup) {
        // Waiting for the popup first matters: a back key pressed too early would go to whatever
        // is open beneath it.
        game.Until(popup);
        game.PressKey("Escape");
        game.UntilGone(popup);
    }
    /// The day's offer and then the daily reward open over whatever the start shows.
    void DismissGreetings() {
        for (const char* greeting : {"PopupBlackFridayOffer", "PopupDailyReward"}) {
            // Each greeting gets a second to appear and is skipped if it does not. The order of
            // the names is the order in which they open.
            game.Wait(1);
            if (game.IsShown(greeting)) Dismiss(greeting);
        }
    }
    void PayInStore(std::string_view button) {
        game.Tap(button);
        game.Tap("TestDialog/btnAccept");
        // The store's answer is followed by a message of the game, which has to go before the next
        // tap.
        Dismiss("PopupYesNoOk");
    }

    HubGame game{[] {
        ReachStage(4);
        CurrencyController::SetCurrencyGold(950);
    }};
};

TEST(ShopQuantity, IsWhatTheGoldPaysForWithinTheLimit) {
    struct Case {
        std::int64_t gold;
        const char* price;
        BuyLimit limit;
        int most;
    };
    // A lot costs 100 and holds 2 items, and a limit, where set, is 5 lots. So 950 gold pays for 9
    // lots, or 5 under the limit, while 250 gold pays for 2 and the limit does not matter. A price
    // of 0 gives 0 lots. With 1 << 50 gold the bound is the item total: 1,073,741,823 lots make
    // 2,147,483,646 items, and one lot more would overflow a 32-bit int.
    for (const auto& [gold, price, limit, most] : {Case{950, "100", BuyLimit::none, 9},
                                                   {950, "100", BuyLimit::account, 5},
                                                   {250, "100", BuyLimit::daily, 2},
                                                   {950, "0", BuyLimit::none, 0},
                                                   {1LL << 50, "100", BuyLimit::none, 1'073'741'823}}) {
        ShopConfigItem row;
        row.purchase_item = PurchaseType::gold;
        row.purchase_price = price;
        row.item_count = 2;
        row.buy_limit = limit;
        row.buy_limit_count = 5;
        EXPECT_EQ(MaxQuantityForGold(row, gold), most) << gold << " at " << price;
    }
}

TEST_F(Shop, SellsThreeLotsForGoldOnceConfirmed) {
    // Two items to a lot keep the lots bought and the items received apart in the numbers below.
    ShopRow("hammer").item_count = 2;
    const int held = Stock(AbilityIndex::hammer);
    Open("item");
    game.Tap("hammer/btnBuy");
    game.Tap("btnMax");
    // A lot costs 80, so 950 gold pays for 11 lots at 880; a twelfth would need 960.
    EXPECT_EQ(game.TextOf("txtAmountSelect"), "x11");
    EXPECT_FALSE(game.CanTap("btnAdd"));
    EXPECT_TRUE(IsGrey(game, "btnAdd") && IsGrey(game, "btnMax"));
    EXPECT_FALSE(IsGrey(game, "btnSub") || IsGrey(game, "btnMin"));
    // Dragging to the left edge of the screen goes past the end of the slider, which must stop at
    // one lot and not at zero.
    game.Drag(game.CenterOf("sldAmount"), {0, game.CenterOf("sldAmount").y});
    EXPECT_EQ(game.TextOf("txtAmountSelect"), "x1");
    EXPECT_FALSE(game.CanTap("btnSub"));
    EXPECT_TRUE(IsGrey(game, "btnSub") && IsGrey(game, "btnMin"));
    EXPECT_FALSE(IsGrey(game, "btnAdd") || IsGrey(game, "btnMax"));
    // From 1 up to 3 lots, which cost 3 * 80 = 240.
    game.Tap("btnAdd");
    game.Tap("btnAdd");
    game.Tap("PopupPurchase/btnBuy");
    // Declining returns to the quantity dialog with the 3 lots still chosen and no gold spent.
    game.Tap("btnNo");
    EXPECT_EQ(game.TextOf("txtCost"), "240");
    EXPECT_EQ(Gold(), 950);

    game.Tap("PopupPurchase/btnBuy");
    game.Tap("btnYes");
    game.UntilGone("PopupPurchase");
    EXPECT_EQ(game.TextOf("PopupReceviedReward/txtAmout"), "6");
    EXPECT_EQ(game.TextOf("hammer/txtAvaiable"), fmt::format("Owned: {}", held + 6));

    // The restart shows that the purchase was saved: 950 - 240 leaves 710.
    game.Restart();
    game.UntilScene(SceneName::menu);
    EXPECT_EQ(Gold(), 710);
    EXPECT_EQ(Stock(AbilityIndex::hammer), held + 6);
    // The count is in lots, so it is 3 although 6 items were received.
    EXPECT_EQ(ShopController::GetShopGoldItem("hammer").buyCount, 3);
}

TEST_F(Shop, CardsFollowTheGoldAndTheStagesCleared) {
    Open("item");
    // One gold below the price of 80. The card must turn grey at once, without the tab being
    // opened again.
    CurrencyController::SetCurrencyGold(79);
    EXPECT_TRUE(IsGrey(game, "hammer/btnBuy"));
    // A grey button still takes the tap, so that it can say what is missing.
    game.Tap("hammer/btnBuy");
    game.Expect("Not enough gold");
    EXPECT_FALSE(game.IsShown("PopupPurchase"));
    CurrencyController::SetCurrencyGold(80);
    EXPECT_FALSE(IsGrey(game, "hammer/btnBuy"));

    EXPECT_FALSE(game.CanTap("balloon/btnBuy"));
    // The balloon card cannot be bought at first. Reaching stage 5 changes the open card, and its
    // info button then works.
    ReachStage(5);
    game.Tap("balloon/btnInfo");
    game.Until("PopupInfo");
}

TEST_F(Shop, NothingAffordableCannotBeBought) {
    // The quantity is 0, so the callback must not run; it fails the test if it does.
    PopupManager::OpenPopup<PopupPurchase>().Setup(ShopRow("hammer"), 0, [](int) { FAIL(); });
    game.Tap("PopupPurchase/btnBuy");
    EXPECT_EQ(game.TextOf("txtAmountSelect"), "x0");
    // With no lot to buy, the cost shown is the price of a single lot and not 0.
    EXPECT_EQ(game.TextOf("txtCost"), "80");
    EXPECT_TRUE(IsGrey(game, "PopupPurchase/btnGrayScale"));
    EXPECT_FALSE(game.IsShown("PopupYesNoOk"));
    EXPECT_EQ(game.Get("PopupPurchase/imgCurrency").Require<Image>().GetSprite(), Sprite("ui/icon/gold"));
    EXPECT_FALSE(game.IsShown("PopupPurchase/txtName")) << "the dialog names nothing";
}

TEST_F(Shop, ASingleLotGreysEveryQuantityButtonButNotTheBuyButton) {
    // With a maximum of 1 the lowest and the highest quantity are the same, so no quantity button
    // has anywhere to go. The empty callback is enough because nothing is bought here.
    PopupManager::OpenPopup<PopupPurchase>().Setup(ShopRow("hammer"), 1, {});
    game.Wait(0.5);
    for (const char* button : {"btnMin", "btnSub", "btnAdd", "btnMax"}) {
        EXPECT_TRUE(IsGrey(game, button)) << button;
        EXPECT_FALSE(game.CanTap(button)) << button;
    }
    EXPECT_FALSE(IsGrey(game, "PopupPurchase/btnBuy") || IsGrey(game, "PopupPurchase/btnGrayScale"));
    EXPECT_EQ(game.TextOf("txtAmountSelect"), "x1");
}

TEST_F(Shop, OnlyTheStoresProductsAreNamedOnTheirCards) {
    Open("gold");
    // The gold tab sells for real money through the store. The item and ad cards checked below
    // show no name.
    EXPECT_EQ(game.TextOf("gold_01/txtName"), "Pocket of Gold");
    game.Tap("btnTab_item");
    EXPECT_TRUE(game.IsShown("hammer/txtAvaiable"));
    EXPECT_FALSE(game.IsShown("hammer/txtName"));
    game.Tap("btnTab_ads");
    EXPECT_FALSE(game.IsShown("gold_ad/txtName"));
}

TEST_F(Shop, AnAdLowersTheStockAndStartsTheWait) {
    const int held = Stock(AbilityIndex::hammer);
    Open("ads");
    game.Tap("gold_ad/btnBuy");
    // The wait starts with the reward itself, so the full two minutes are read before the reward
    // dialog is dismissed.
    EXPECT_EQ(game.TextOf("gold_ad/txtTimeCooldown"), "02:00");
    Dismiss("PopupReceviedReward");
    EXPECT_EQ(Gold(), 1050);

    game.Tap("hammer/btnBuy");
    Dismiss("PopupReceviedReward");
    EXPECT_EQ(game.TextOf("hammer/txtAmountCanBuy"), "Left today: 1/2");
    game.Wait(3);
    // The hammer's wait is five minutes. A few seconds have gone by, so the pattern accepts
    // anything from 04:50 to 04:59.
    EXPECT_THAT(game.TextOf("hammer/txtTimeCooldown"), testing::StartsWith("04:5"));
    EXPECT_FALSE(game.CanTap("hammer/btnBuy"));

    // AddTime counts in minutes, so 5 ends the wait at once.
    TimeMenuController::AddTime(5);
    game.Tap("hammer/btnBuy");
    Dismiss("PopupReceviedReward");
    EXPECT_EQ(Stock(AbilityIndex::hammer), held + 2);
    // The second of two ads uses up the day's stock. The card then shows that it is sold out, and
    // no wait, since waiting would not help.
    EXPECT_TRUE(game.IsShown("hammer/purchased"));
    EXPECT_FALSE(game.IsShown("hammer/objectCooldown"));
}

TEST_F(Shop, AnAdRewardThatCannotBeSavedStaysToBeTaken) {
    const int held = Stock(AbilityIndex::hammer);
    Open("ads");
    const auto fullDisk = [] { return std::make_unique<FullDisk>(); };
    // The stock is written after the reward, which must then be written back.
    const auto refusedStock = [] { return std::make_unique<ReadOnlyFolder>("PlayerModels/ShopModel.bin"); };
    // Each pair is a button and a way for saving to fail. The factories build the refusal inside
    // the loop, so that it takes effect for one attempt at a time.
    const std::pair<const char*, std::function<std::unique_ptr<Refusal>()>> cases[] = {
        {"gold_ad/btnBuy", fullDisk},
        {"hammer/btnBuy", fullDisk},
        {"gold_ad/btnBuy", RefusalsOfAPurchase().back()},
        {"hammer/btnBuy", refusedStock},
    };
    for (const auto& [reward, refuse] : cases) {
        SCOPED_TRACE(reward);
        {
            // The refusal needs a name to last until the end of the block; an unnamed one would be
            // destroyed before the tap.
            const auto refusal = refuse();
            game.Tap(reward);
            game.Expect("could not be saved");
        }
        EXPECT_FALSE(game.IsShown("PopupReceviedReward"));
        EXPECT_EQ(Gold(), 950);
        EXPECT_EQ(Stock(AbilityIndex::hammer), held);
        // The ad has been watched, but without a reward it must neither lower the stock nor start
        // the wait.
        EXPECT_EQ(game.TextOf("hammer/txtAmountCanBuy"), "Left today: 2/2");
        EXPECT_FALSE(game.IsShown("gold_ad/objectCooldown"));
        game.Wait(4);
    }

    // After four failed attempts the same reward can still be taken, and it pays its 100 gold
    // once.
    game.Tap("gold_ad/btnBuy");
    Dismiss("PopupReceviedReward");
    EXPECT_EQ(Gold(), 1050);
    EXPECT_TRUE(game.IsShown("gold_ad/objectCooldown"));
}

TEST_F(Shop, TheStoreGrantsAPackageOnceAndNothingForACancelledOne) {
    const int held = Stock(AbilityIndex::gas);
    Open("package");
    game.Tap("package_02/btnBuy");
    game.Tap("TestDialog/btnDecline");
    // Time for a late delivery to show up, which a cancelled purchase must not have.
    game.Wait(5);
    EXPECT_EQ(Gold(), 950);

    PayInStore("package_02/btnBuy");
    game.Wait(5);
    // The wait above would also let a second delivery arrive, so the exact sums show that 7500
    // gold and 7 gas came once.
    EXPECT_EQ(Gold(), 950 + 7500);
    EXPECT_EQ(Stock(AbilityIndex::gas), held + 7);

    PopupMissionList::instance->MoveTabShop(CategoryType::energy);
    PayInStore("energy_package/btnBuy");
    EXPECT_EQ(game.TextOf("energy_package/txtAmountCanBuy"), "Bought: 1/1");
    // The limit of this package is one, so a single purchase closes its button.
    EXPECT_FALSE(game.CanTap("energy_package/btnBuy"));
    PopupMissionList::instance->MoveTabShop(CategoryType::special);
    game.Until("package_01");
}

TEST_F(Shop, TheAttendancePackagePaysEachDayOnceAndCanThenBeBoughtAgain) {
    const auto claim = [](int day) { return fmt::format("day{}/btnRecevieds1", day); };
    Open("package");
    game.Tap("btnOpenPackageAttendance");
    game.Wait(0.5);
    // Before the package is bought, even the first day cannot be collected.
    EXPECT_FALSE(game.CanTap(claim(1)));
    EXPECT_TRUE(IsGrey(game, claim(1)));
    PayInStore("PopupAttendance/btnBuy");
    // Buying the package pays nothing by itself: the gold comes with the days.
    EXPECT_EQ(Gold(), 950);
    EXPECT_FALSE(game.IsShown("PopupAttendance/btnBuy"));
    EXPECT_FALSE(IsGrey(game, claim(1)));
    EXPECT_TRUE(IsGrey(game, claim(2)));

    game.Tap(claim(1));
    Dismiss("PopupReceviedReward");
    EXPECT_EQ(Gold(), 950 + 800);
    // The 800 counts as paid gold because it comes from a bought package; the 950 from the start
    // does not.
    EXPECT_EQ(StatisticController::GetGoldUse(Gold()).paid, 800);
    EXPECT_FALSE(game.CanTap(claim(1)));
    EXPECT_FALSE(game.CanTap(claim(2)));
    EXPECT_TRUE(IsGrey(game, claim(1)));

    // Moves on one day at a time, with a pause after each step, so that days 2 to 7 open one after
    // another without being collected.
    for (int day = 2; day <= 7; ++day) {
        TimeMenuController::AddTime(24 * 60);
        game.Wait(1.5);
    }
    // Collecting backwards shows that missed days stay open and that their order does not matter.
    for (int day = 7; day >= 2; --day) {
        game.Tap(claim(day));
        Dismiss("PopupReceviedReward");
    }
    // The whole package is worth 10,000 gold: 800 on the first day and 9200 on the other six.
    EXPECT_EQ(Gold(), 950 + 10'000);
    PayInStore("PopupAttendance/btnBuy");
    // A second purchase starts the package afresh: day 1 can be collected again and day 2 has lost
    // its mark.
    EXPECT_TRUE(game.CanTap(claim(1)));
    EXPECT_FALSE(game.IsShown("day2/objPurchased"));
}

TEST_F(Shop, AnAttendanceDayThatCannotBeSavedStaysToBeCollected) {
    const auto claim = [](int day) { return fmt::format("day{}/btnRecevieds1", day); };
    Open("package");
    game.Tap("btnOpenPackageAttendance");
    game.Wait(0.5);
    PayInStore("PopupAttendance/btnBuy");
    // The first lambda makes the attempt and the second checks what it left behind. Both run once
    // for each refusal, so every attempt must leave day 1 ready to be collected by the next.
    UnderEachRefusalOfAPurchase(
        [&] {
            game.Tap(claim(1));
            game.Expect("could not be saved");
        },
        [&] {
            EXPECT_FALSE(game.IsShown("PopupReceviedReward"));
            EXPECT_EQ(Gold(), 950);
            EXPECT_FALSE(IsGrey(game, claim(1)));
            game.Wait(4);
        });

    game.Tap(claim(1));
    Dismiss("PopupReceviedReward");
    EXPECT_EQ(Gold(), 950 + 800);
    game.Restart();
    game.UntilScene(SceneName::menu);
    EXPECT_EQ(Gold(), 950 + 800);
    // The greetings can open again after a restart and would lie over the shop button.
    DismissGreetings();
    Open("package");
    game.Tap("btnOpenPackageAttendance");
    game.Wait(0.5);
    // Day 1 is still marked as collected after the restart, so it cannot pay a second time.
    EXPECT_TRUE(IsGrey(game, claim(1)));
}

TEST_F(Shop, AGoldPurchaseThatCannotBeSavedIsNotMadeSaysSoAndClosesItsDialog) {
    const int held = Stock(AbilityIndex::hammer);
    const int lot = ShopRow("hammer").item_count;
    Open("item");
    UnderEachRefusalOfAPurchase(
        [&] {
            game.Tap("hammer/btnBuy");
            // Two lots, so a failed attempt has 160 gold and two lots of items to leave untouched.
            game.Tap("btnAdd");
            game.Tap("PopupPurchase/btnBuy");
            game.Tap("btnYes");
            game.UntilGone("PopupPurchase");
            game.Expect("Nothing was bought");
        },
        [&] {
            EXPECT_FALSE(game.IsShown("PopupReceviedReward"));
            EXPECT_EQ(Gold(), 950);
            EXPECT_EQ(Stock(AbilityIndex::hammer), held);
            EXPECT_EQ(game.TextOf("hammer/txtAvaiable"), fmt::format("Owned: {}", held));
            EXPECT_EQ(ShopController::GetShopGoldItem("hammer").buyCount, 0);
        });

    // No quantity button is tapped here, so this buys one lot for 80.
    game.Tap("hammer/btnBuy");
    game.Tap("PopupPurchase/btnBuy");
    game.Tap("btnYes");
    Dismiss("PopupReceviedReward");
    EXPECT_EQ(game.TextOf("hammer/txtAvaiable"), fmt::format("Owned: {}", held + lot));
    game.Restart();
    game.UntilScene(SceneName::menu);
    EXPECT_EQ(Gold(), 950 - 80);
    EXPECT_EQ(Stock(AbilityIndex::hammer), held + lot);
    // A count of 1 shows that the failed attempts were not recorded either.
    EXPECT_EQ(ShopController::GetShopGoldItem("hammer").buyCount, 1);
}

TEST_F(Shop, APaidPurchaseThatCannotBeSavedIsDeliveredOnceAtTheNextStart) {
    struct Case {
        std::function<std::unique_ptr<Refusal>()> refuse;
        const char* told;
        int delivered;
    };
    const int pack = ShopRow("gold_01").item_count;
    const Case cases[] = {
        // The store keeps its sales beside the saves, as a real one keeps them on its side.
        {[] { return std::make_unique<ReadOnlyFolder>(); }, "delivered the next time the game starts", pack},
        // Then the store cannot write the sale down either, and does not make it.
        {[] { return std::make_unique<FullDisk>(); }, "nothing was charged", 0},
    };
    for (const auto& [refuse, told, delivered] : cases) {
        SCOPED_TRACE(told);
        // Read again for each case, because the first one ends with a pack of gold more than it
        // began with.
        const std::int64_t gold = Gold();
        Open("gold");
        {
            const auto refusal = refuse();
            game.Tap("gold_01/btnBuy");
            game.Tap("TestDialog/btnAccept");
            game.Until("PopupYesNoOk");
            game.Expect(told);
            // Whichever message is shown, no gold may arrive while saving is refused.
            EXPECT_EQ(Gold(), gold);
            Dismiss("PopupYesNoOk");
        }
        EXPECT_EQ(Gold(), gold);

        // The refusal has ended with its block, so this start can save what it delivers.
        game.Restart();
        game.UntilScene(SceneName::menu);
        game.Wait(2);
        DismissGreetings();
        // The message about a delivery comes only if there was a sale to deliver: once for the
        // read-only folder, not at all for the full disk.
        EXPECT_EQ(game.IsShown("PopupYesNoOk"), delivered > 0);
        if (delivered > 0) {
            game.Expect("is yours");
            Dismiss("PopupYesNoOk");
        }
        EXPECT_EQ(Gold(), gold + delivered);
        // A second restart must deliver nothing more, as the first has already settled the sale.
        game.Restart();
        game.UntilScene(SceneName::menu);
        game.Wait(2);
        DismissGreetings();
        EXPECT_FALSE(game.IsShown("PopupYesNoOk"));
        EXPECT_EQ(Gold(), gold + delivered);
    }
}

TEST(ShopInBattle, OpensOnTheTabAskedForAndPutsThePauseBack) {
    BattleGame game;
    struct Case {
        CategoryType category;
        const char* card;
        bool wasPaused;
    };
    // Each case names a card that belongs to its tab, which proves that the right tab is open.
    // Both states of the pause are tried, because closing must put back the earlier one and not
    // simply resume.
    for (const auto& [category, card, wasPaused] : {Case{CategoryType::gold, "gold_01", false},
                                                    {CategoryType::ads, "gold_ad", true},
                                                    {CategoryType::package, "move_turret", false}}) {
        game.Battle().isPause.Set(wasPaused);
        Dialogs().ShowShop(category).Forget();
        game.Until(fmt::format("PopupShop/{}", card));
        EXPECT_TRUE(game.Battle().isPause.Get());
        // The gold changes while the dialog is open, so its label has to follow.
        CurrencyController::SetCurrencyGold(1234);
        EXPECT_EQ(game.TextOf("PopupShop/txtCurrency"), "1234");
        game.Tap("PopupShop/btnClose");
        game.UntilGone("PopupShop");
        EXPECT_EQ(game.Battle().isPause.Get(), wasPaused);
    }
}

TEST(ShopInBattle, InARandomRunTheQuantityDialogPausesAndShowsTheRunsCurrency) {
    BattleGame game(GameModeType::random);
    // The battle must be running first, or the pause set by the dialog could not be told from an
    // earlier one.
    game.Battle().isPause.Set(false);
    PopupManager::OpenPopup<PopupPurchase>().Setup(ShopRow("hammer"), 2, {});
    game.Wait(0.5);
    EXPECT_TRUE(game.Battle().isPause.Get());
    EXPECT_EQ(game.Get("PopupPurchase/imgCurrency").Require<Image>().GetSprite(), BattleCurrencySprite());
    // Pins the sprite itself: the line above would also hold if both sides showed the same wrong
    // picture.
    EXPECT_EQ(BattleCurrencySprite(), Sprite("ui/icon/crystal"));
    game.Tap("PopupPurchase/btnClose");
    game.UntilGone("PopupPurchase");
    EXPECT_FALSE(game.Battle().isPause.Get());
}

TEST(ShopInBattle, AGoldPurchaseThatCannotBeSavedTakesBackTheItemsOfARandomRun) {
    BattleGame game(GameModeType::random);
    ReachStage(2);
    const std::int64_t gold = Gold();
    // A reference to the run's own stock, so the reading at the end sees every change made to it
    // in between.
    const Observable<EncryptInt>& runStock = *Port<RunningBattlePort>::Get().GetItemAbility(AbilityIndex::hammer);
    const int held = runStock.Get();
    Dialogs().ShowShop(CategoryType::item).Forget();
    game.Until("PopupShop/hammer");
    {
        // A full disk would stop the run's own saves too.
        const ReadOnlyFolder refusal;
        game.Tap("PopupShop/hammer/btnBuy");
        game.Tap("PopupPurchase/btnBuy");
        game.Tap("btnYes");
        game.UntilGone("PopupPurchase");
        game.Expect("Nothing was bought");
    }
    // The run's items and the saved gold must both be back where they were, since the purchase
    // touches the two together.
    EXPECT_EQ(runStock.Get(), held);
    EXPECT_EQ(Gold(), gold);
}

TEST(ShopInBattle, TheBuffCardSaysWhyNoOtherBuffCanBeHad) {
    BattleGame game;
    AdBuffModelItem& buff = GetPlayerModel<BuffModel>().GetAdBuff(AdBuffType::buff_gold_kill_object);
    PopupManager::OpenPopup<PopupActiveBuff>();
    game.Wait(0.5);
    EXPECT_FALSE(IsGrey(game, "btnWatchAd"));
    // Nothing held and nothing left today: the button turns grey but still answers the tap with
    // the reason.
    buff.limitCount.Set(0);
    game.Tap("btnWatchAd");
    game.Expect("no more today");
    EXPECT_TRUE(IsGrey(game, "btnWatchAd"));
    // Both reasons now apply, as the limit is still 0. The buff still held is the one that the
    // message names.
    buff.count.Set(1);
    game.Tap("btnWatchAd");
    game.Expect("You still hold 1");
}

}  // namespace
}  // namespace redoubt
