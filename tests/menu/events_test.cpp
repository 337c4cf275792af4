/*
 * Covers the two Black Friday events, from plain arithmetic to whole dialogs. The countdown and
 * the snake layout are checked without a game. The other tests start a hub and follow a purchase
 * or a claim from the tap to the gold, the red dots and the places of the remaining steps. Steps
 * claimed through the controller set up a chain that is already partly done.
 */
#include <gmock/gmock.h>

#include "config/tables/event_configs.h"
#include "engine/core/date_time.h"
#include "hub_game.h"
#include "menu/events/item_black_friday_endless_presenter.h"
#include "menu/events/popup_black_friday_endless.h"
#include "menu/events/popup_black_friday_offer.h"
#include "player/controllers/event_controller.h"
#include "player/save_refusals.h"

namespace redoubt {
namespace {

class Events : public testing::Test {
protected:
    void OpenChain() {
        game.Tap("btnEventBlackFridayEndless");
        game.Wait(0.5);
    }
    // Relative to the parent, so it serves to compare steps with one another. Taps take CenterOf
    // instead.
    Vec2 PlaceOf(std::string_view step) const { return RectOf(game.Get(step)).AnchoredPosition(); }
    std::int64_t Gold() const { return CurrencyController::GetCurrencyGold(); }

    HubGame game{[] {
        ReachStage(5);
        // Starting from zero makes Gold() the sum of what a test has earned.
        CurrencyController::SetCurrencyGold(0);
    }};
};

TEST(EventCountdown, CountsWholeMinutesDownToZero) {
    struct Case {
        double seconds;
        Countdown shown;
    };
    // 239 seconds are 3 minutes 59, and the odd seconds are dropped, not rounded: 1 day, 2 hours,
    // 3 minutes. Under a minute, or past the end, all parts are zero.
    for (const auto& [seconds, shown] : {Case{86'400 + 7'200 + 239, {1, 2, 3}}, {59, {}}, {-100'000, {}}})
        EXPECT_EQ(Countdown::Of(TimeSpan::FromSeconds(seconds)), shown) << seconds;
}

TEST(RewardChain, RunsAsASnake) {
    const EndlessChainLayout layout{.itemWidth = 388, .itemHeight = 312};
    const auto place = [&](int n) { return layout.PlaceOf(n); };
    // Places are centres, with y falling downwards: the padding of 10 plus half of 388 by 312
    // gives (204, -166).
    EXPECT_EQ(place(0), Vec2(10 + 194, -10 - 156));
    EXPECT_EQ(place(3).x, place(0).x + 3 * (388 + 35));
    // Four fit in a row. The fifth sits right under the fourth and its row runs backwards, so that
    // item 7 ends under item 0.
    EXPECT_EQ(place(4).x, place(3).x);
    EXPECT_EQ(place(7).x, place(0).x);
    EXPECT_EQ(place(8), place(0) - Vec2(0, 2 * (312 + 35)));
    // Nine items need three rows with two gaps, 10 + 936 + 70 = 1016, and no padding is added
    // below.
    EXPECT_EQ(layout.HeightOf(9), 10 + 3 * 312 + 2 * 35);

    // The two spacings differ here, as do the two paddings, so swapping x and y would show. Item 1
    // lands at (156, -27), and three items take two rows, 109 high.
    const EndlessChainLayout narrow{.itemsPerRow = 2,
                                    .spaceX = 5,
                                    .spaceY = 7,
                                    .paddingLeft = 1,
                                    .paddingTop = 2,
                                    .itemWidth = 100,
                                    .itemHeight = 50};
    EXPECT_EQ(narrow.PlaceOf(1), Vec2(1 + 105 + 50, -2 - 25));
    EXPECT_EQ(narrow.PlaceOf(2), narrow.PlaceOf(1) - Vec2(0, 57));
    EXPECT_EQ(narrow.HeightOf(3), 2 + 2 * 50 + 7);
}

TEST_F(Events, TheChainTakesTheLayoutThatItsDialogIsGiven) {
    PopupBlackFridayEndless& chain = PopupManager::OpenPopup<PopupBlackFridayEndless>();
    // Set after the dialog is opened but before the game runs on, so the steps must be placed from
    // the layout as it stands then. The item size is filled in by the dialog.
    chain.layout.itemsPerRow = 2;
    game.Wait(0.5);
    EXPECT_EQ(chain.layout.itemWidth, ItemBlackFridayEndlessPresenter::size.x);
    EXPECT_EQ(PlaceOf("step_03").x, PlaceOf("step_02").x);
    EXPECT_LT(PlaceOf("step_03").y, PlaceOf("step_02").y);
}

TEST_F(Events, AnOfferSellsUpToItsLimit) {
    EXPECT_TRUE(game.IsShown("btnEventBlackFridayOffer/redDot"));
    game.Tap("btnEventBlackFridayOffer");
    game.Tap("offer_05/btnBuy");
    game.Tap("TestDialog/btnAccept");
    game.Tap("btnOk");
    game.UntilGone("PopupYesNoOk");
    EXPECT_EQ(Gold(), 30'000);
    EXPECT_EQ(game.TextOf("offer_05/txtAmountCanBuy"), "Bought: 1/1");
    EXPECT_FALSE(game.CanTap("offer_05/btnBuy"));
    EXPECT_EQ(game.TextOf("offer_01/txtDiscount"), "-30%");
    EXPECT_FALSE(game.IsShown("btnEventBlackFridayOffer/redDot"));
    EXPECT_TRUE(game.IsShown("btnEventBlackFridayEndless/redDot"));
}

TEST_F(Events, WhatFollowsTheOfferWaitsForItOnlyWhileItIsOn) {
    int closes = 0;
    bool wasGone = false;
    PopupBlackFridayOffer::ShowPopup([&] {
        ++closes;
        // The lookup happens inside the callback, while the dialog can still be found.
        wasGone = game.Get("PopupBlackFridayOffer").IsDoomed();
    });
    game.Wait(1);
    EXPECT_EQ(closes, 0);
    game.PressKey("Escape");
    game.UntilGone("PopupBlackFridayOffer");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(wasGone) << "what follows runs before the offer goes";

    // The player stands at stage 5, so requiring 9 switches the offer off. The callback then runs
    // within ShowPopup itself, with no wait before the count is checked.
    Edit(ConfigManager::GetConfig<EventGeneralConfig>().GetItem(EventIndex::black_friday_offer)).stage_require = 9;
    PopupBlackFridayOffer::ShowPopup([&] { ++closes; });
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(game.IsShown("PopupBlackFridayOffer"));
}

TEST_F(Events, ADoubleTapClaimsAStepOnceAndTheRestMoveUp) {
    OpenChain();
    const Vec2 first = PlaceOf("step_01"), fourth = PlaceOf("step_04");
    game.Tap("step_02/btnFree");
    // The controller would allow step_02 even before step_01, so it is the dialog that keeps the
    // order.
    EXPECT_TRUE(EventController::IsCanClaimEventEndlessReward("step_02"));

    game.Tap("step_01/btnFree");
    game.Step(2);
    // The button must still take taps, or the second tap would prove nothing. Gold of 100, not
    // 200, shows that it paid once.
    ASSERT_TRUE(game.CanTap("step_01/btnFree"));
    game.TapAt(game.CenterOf("step_01/btnFree"));
    EXPECT_EQ(game.TextOf("step_02/txtFree"), "Claim");
    game.Until("txtAmout");
    EXPECT_EQ(game.TextOf("txtAmout"), "100");
    EXPECT_EQ(Gold(), 100);
    EXPECT_FALSE(game.IsShown("step_01"));
    EXPECT_EQ(PlaceOf("step_02"), first);
    EXPECT_EQ(PlaceOf("step_05"), fourth);
    game.UntilGone("step_02/objCondition");
}

TEST_F(Events, AFreeStepThatCannotBeSavedStaysToBeClaimed) {
    OpenChain();
    // The first function makes the attempt, the second checks that it left no trace: no gold, no
    // reward dialog, and step_02 still locked.
    UnderEachRefusalOfAPurchase(
        [&] {
            game.Tap("step_01/btnFree");
            game.Expect("could not be saved");
        },
        [&] {
            game.Wait(1);
            EXPECT_EQ(Gold(), 0);
            EXPECT_TRUE(EventController::IsCanClaimEventEndlessReward("step_01"));
            EXPECT_TRUE(game.CanTap("step_01/btnFree"));
            EXPECT_FALSE(game.IsShown("PopupReceviedReward"));
            EXPECT_TRUE(game.IsShown("step_02/objCondition"));
            game.Wait(3);
        });

    game.Tap("step_01/btnFree");
    game.Until("txtAmout");
    EXPECT_EQ(Gold(), 100);
    EXPECT_FALSE(game.IsShown("step_01"));
}

TEST_F(Events, AClaimDuringARemovalWaitsItsTurn) {
    OpenChain();
    const Vec2 first = PlaceOf("step_01");
    game.Tap("step_01/btnFree");
    // Tapped by position at once, while step_01 is still leaving. Both claims must pay, and
    // step_03 ends up in the first place.
    game.TapAt(game.CenterOf("step_02/btnFree"));
    game.Wait(2);
    EXPECT_EQ(game.FindAll("PopupReceviedReward").size(), 2);
    EXPECT_FALSE(game.IsShown("step_02"));
    EXPECT_EQ(PlaceOf("step_03"), first);
    // Twelve steps less two leave ten, with nine gaps between them.
    EXPECT_EQ(game.Get("lineParent").ChildCount(), 9);
}

TEST_F(Events, APaidStepGoesThroughTheStoreAndTheLastStepClosesTheChain) {
    // Claimed before the chain is opened, so that it starts at the paid step.
    for (const char* step : {"step_01", "step_02"}) EventController::ClaimEventEndlessReward(step);
    OpenChain();
    game.Tap("step_03/btnCash");
    game.Tap("TestDialog/btnAccept");
    game.Tap("btnOk");
    game.UntilGone("step_03");
    game.Wait(1);
    // The 100 comes from step_01, claimed above without a tap.
    EXPECT_EQ(Gold(), 100 + 1200);
    EXPECT_FALSE(game.IsShown("PopupReceviedReward"));

    // Closed before steps 4 to 11 are claimed behind its back, so that the chain opens afresh with
    // only step_12 left.
    PopupManager::CloseAllPopup();
    for (int step = 4; step < 12; ++step) EventController::ClaimEventEndlessReward(fmt::format("step_{:02}", step));
    OpenChain();
    game.Tap("step_12/btnFree");
    game.UntilGone("PopupBlackFridayEndless");
    // The reward dialog must outlive the chain that opened it, while the event's button leaves the
    // menu.
    EXPECT_TRUE(game.IsShown("PopupReceviedReward"));
    EXPECT_FALSE(game.IsShown("btnEventBlackFridayEndless"));
}

}  // namespace
}  // namespace redoubt
