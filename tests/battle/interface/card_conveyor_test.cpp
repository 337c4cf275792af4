/*
 * Plays battles of the random mode and checks the belt that deals cards: their ride to the slots,
 * playing, mirroring and swapping them, and the purchased box that replaces the deck. The tests
 * change the battle's state or tap the HUD, let frames pass, and then read the manager's deck and
 * the texts on screen. Two clocks matter throughout: dealing and riding follow game time, which a
 * pause stops and the speed setting stretches, while the box's flying cards and the purchase
 * animation follow real time. Other tests cover the box's drop rates, the guards of a tutorial and
 * restarts in the middle of an animation.
 */
#include <gmock/gmock.h>

#include "battle/abilities/ability_manager.h"
#include "battle/dialogs/popup_purchase_random_box.h"
#include "battle/dialogs/popup_select_attack_turret.h"
#include "battle/hud/random/item_card_random_presenter.h"
#include "battle/hud/random/layout_card_random_presenter.h"
#include "battle/hud/random/purchase_animation.h"
#include "battle/hud/random/ui_gameplay_random_view.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "config/tables/random_mode_item_configs.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "framework/common/time_controller.h"
#include "player/controllers/currency_controller.h"
#include "support/game/battle_game.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

using enum ObjectIndex;
using testing::IsEmpty;

/// Free on every map of the mode.
constexpr Vec2i freeCell{9, 4};

// Stands for a strict lesson in progress: it permits only the card in slot 1 and, once allowsBox
// is set, the box. Popups may not be closed. Counting the ended steps lets a test tell an accepted
// tap from a refused one.
struct StrictTutorial : TutorialPort {
    bool isProgressTutorial() const override { return true; }
    bool IsCanPressCard(int slot) const override { return slot == 1; }
    bool IsCanPressChangeCard() const override { return false; }
    bool IsCanPressRandomBox() const override { return allowsBox; }
    bool IsCanClosePopup() const override { return false; }
    void EndStepTutorial(bool) override { ++stepsEnded; }

    bool allowsBox = false;
    int stepsEnded = 0;
};

/// Seconds, at normal speed.
constexpr double rideFromTheEntry = 20;

// The game comes first among the members because those after it are bound to the running mode and
// its HUD, and members are initialised in order of declaration.
struct Conveyor : testing::Test {
    Conveyor() { battle.hpMainBase.Set(1000); }

    /// Adds a card to the deck and waits until it stands.
    ItemCardRandomPresenter& Deal(ObjectIndex kind) {
        battle.SpawnCard(kind, false);
        ItemCardRandomPresenter& card = *deck.back();
        game.Step();
        game.Until([&] { return !card.isRun; }, "the card to come to rest", rideFromTheEntry);
        return card;
    }

    void Tap(const ItemCardRandomPresenter& card) { game.Tap(card.GetNode()); }
    void BuyBox() {
        game.Tap("btnRandomBox");
        game.Tap("btnBuy");
        game.Tap("btnYes");
    }

    static const GeneralConfig& General() { return ConfigManager::GetConfig<GeneralConfig>(); }

    BattleGame game{GameModeType::random, 1};
    GamePlayModeRandomManager& battle = *GamePlayModeRandomManager::Running();
    UIGameplayRandomView& hud = UIGameplayRandomView::Get();
    // This is the manager's own vector, so its size and indexes shift with each deal and removal.
    // A test that follows one card over time should hold on to the card and not to its index.
    const std::vector<Ref<ItemCardRandomPresenter>>& deck = battle.itemCardRandomPresenters;
    const int capacity = LayoutCardRandomPresenter::Capacity();
};

TEST_F(Conveyor, DealsOnGameTimeUntilEverySlotIsTakenAndAgainAsSoonAsOneIsFree) {
    ASSERT_EQ(deck.size(), 1u);
    battle.isPause.Set(true);
    // Two whole intervals pass in real time, yet a paused battle deals nothing.
    game.Wait(2 * General().GetTimeSpawnCard(1));
    EXPECT_EQ(deck.size(), 1u);

    // At the top speed, where a frame's step is the longest.
    battle.isPause.Set(false);
    battle.speedUp.Set(enumValues<SpeedUpType>.back());
    // Halving the time counts on the top speed at least doubling game time. One card already lies
    // on the belt, so a full capacity of intervals is one more than needed, with two seconds to
    // spare.
    game.Wait(capacity * General().GetTimeSpawnCard(1) / 2.0 + 2);
    ASSERT_EQ(std::ssize(deck), capacity);
    EXPECT_EQ(game.TextOf("txtCooldownSpawnCard"), "0");
    for (int slot = 0; slot < capacity; ++slot) {
        EXPECT_EQ(deck[slot]->indexPoint, slot);
        // Slot 0 rests at 10 and each further slot 160 behind it, so slot 2 is at -310. The
        // tolerance allows for a card that stops on a whole frame's step.
        EXPECT_NEAR(deck[slot]->Travel(), 10 - 160 * slot, 5);
    }

    battle.RemoveCard(*deck[2]);
    game.Step();
    // indexCard numbers the deals and not the slots. Numbers 0 to capacity - 1 are used up, so the
    // card that fills the gap gets the number equal to capacity.
    EXPECT_EQ(deck.back()->indexCard, capacity);
    EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
}

TEST_F(Conveyor, AFullDeckStillDrawsAKindOnEveryTry) {
    // Whether a paused frame drew anything, seen in the next seed that the engine hands out.
    const auto pausedFrameDraws = [&] {
        // Both measurements start from the same seed, so the two numbers differ only if the frame
        // took something from the engine in between.
        Random::Seed(7);
        game.Step();
        const std::uint64_t after = Random::Fresh().Next();
        Random::Seed(7);
        return after != Random::Fresh().Next();
    };
    // The control case: with the interval still running, a paused frame draws nothing.
    battle.isPause.Set(true);
    EXPECT_FALSE(pausedFrameDraws());

    battle.isPause.Set(false);
    while (std::ssize(deck) < capacity) battle.SpawnCard(hammer, false);
    // Once the interval is over, a try is due even in a paused frame. It draws a kind before the
    // full deck turns the card away, so leaving out that draw would shift the random numbers that
    // follow.
    game.Wait(General().GetTimeSpawnCard(1) + 1);
    battle.isPause.Set(true);
    EXPECT_TRUE(pausedFrameDraws());
    EXPECT_EQ(std::ssize(deck), capacity);
}

TEST_F(Conveyor, ACardMovesOnceAFrameAtItsOwnSpeedOfGameTime) {
    battle.SpawnCard(hammer, false);
    const ItemCardRandomPresenter& card = *deck.back();
    game.Step();
    for (SpeedUpType speed : enumValues<SpeedUpType>) {
        battle.speedUp.Set(speed);
        const float before = card.Travel();
        game.Step();
        // The step equals the time scale itself: 1 unit at normal speed, 2 at double speed. A card
        // moved twice in a frame would show twice that.
        EXPECT_FLOAT_EQ(card.Travel() - before, TimeController::timeScaleGame()) << "a unit a frame at normal speed";
    }
}

TEST_F(Conveyor, AnUprightBeltCarriesItsCardsDown) {
    battle.RemoveCard(0);
    hud.GetNode().Find("layoutCardRandomPresenter")->SetActive(false);
    auto& upright = Make<LayoutCardRandomPresenter>(View(), false)
                        .Pin(Anchor::BottomRight)
                        .AddTo(hud.GetNode())
                        .Require<LayoutCardRandomPresenter>();
    upright.InitCooldown();
    upright.SpawnItemCard(hammer, false, false);
    // This one frame must leave a second card in the deck, because the wait below reads deck[1]
    // without checking the size.
    game.Step();
    game.Until([&] { return !deck[1]->isRun; }, "the card to come to rest", rideFromTheEntry);
    const Vec2 apart = deck[1]->GetNode().Position() - deck[0]->GetNode().Position();
    EXPECT_EQ(apart.x, 0);
    // The second card rests straight above the first, 210 away, where the flat belt keeps 160
    // between slots.
    EXPECT_NEAR(apart.y, 210, 5);
}

TEST_F(Conveyor, AMirrorFollowsTheLastCardPlayedAndKeepsItsName) {
    deck[0]->ChangeData(machine_gun_02, false);
    ItemCardRandomPresenter& mirror = Deal(card_mirror);
    // The first tap selects the card and the second drops the selection, which -1 stands for. The
    // third selects it again so that it can be placed on the cell.
    game.Tap("card0");
    game.Tap("card0");
    EXPECT_EQ(battle.indexCardSelect.Get(), -1);
    game.Tap("card0");
    game.TapCell(freeCell);
    game.UntilGone("card0");

    // The mirror takes over the level and life time of the machine gun just played, but still
    // shows its own name.
    EXPECT_EQ(game.TextOf("card1/txtName"), "Mirror");
    EXPECT_EQ(game.TextOf("card1/txtLv"), "Lv. 2");
    EXPECT_EQ(game.TextOf("card1/objLifeTime"), fmt::format("{} s", General().GetTimeLifeTurret(machine_gun_02)));
    Tap(mirror);
    // What gets selected is the copied kind and not card_mirror.
    EXPECT_EQ(battle.cardSelectRx.Get(), machine_gun_02);
    EXPECT_TRUE(game.IsShown("card1/imgSelect"));

    // Given a kind of its own, the card stops being a mirror: the new last kind, cannon_01, must
    // not replace the level of sniper_03.
    mirror.ChangeData(sniper_03, false);
    battle.objectSelectPrev.Set(cannon_01);
    game.Wait(0.3);
    EXPECT_EQ(game.TextOf("card1/txtLv"), "Lv. 3");
    EXPECT_FALSE(game.IsShown("card1/objLifeTime"));
}

TEST_F(Conveyor, TheSwapButtonCoolsDownAndSwapsEvenACardThatCannotBePlayed) {
    game.Tap("btnChangeCard");
    // The button starts the battle cooling down, so this first tap does nothing.
    EXPECT_FALSE(battle.IsChangeCard.Get());
    game.Until([&] { return hud.IsFinishCooldownCard(); }, "the swap to be ready", 60);

    deck[0]->ChangeData(mine, false);
    // With its ability cooling down, the mine card cannot be selected for play, yet the swap below
    // still accepts it.
    AbilityManager::instance->GetCooldown(AbilityIndex::mine)->Restart(60);
    game.Tap("card0");
    EXPECT_EQ(battle.indexCardSelect.Get(), -1);

    // Turning the mode on and off costs no cooldown. The odd number of taps leaves it on for the
    // swap, and only the swap starts the cooldown again.
    for (bool isOn : {true, false, true}) {
        game.Tap("btnChangeCard");
        EXPECT_EQ(battle.IsChangeCard.Get(), isOn);
    }
    game.Tap("card0");
    EXPECT_NE(deck[0]->objectIndex, mine);
    EXPECT_FALSE(hud.IsFinishCooldownCard());
}

TEST_F(Conveyor, ABoxReplacesTheDeckDropsTheSelectionAndLocksItsButton) {
    CurrencyController::SetCurrencyGold(1500);
    game.Tap("card0");
    BuyBox();
    game.Wait(3);
    // The first box costs 1000 of the 1500 gold.
    EXPECT_EQ(CurrencyController::GetCurrencyGold(), 500);
    EXPECT_EQ(battle.cardSelectRx.Get(), none);
    ASSERT_EQ(std::ssize(deck), capacity);
    for (const auto& card : deck) EXPECT_TRUE(card->isSpawnFromRandom && !card->isStopAnimFromRandomBox);

    game.Tap("btnRandomBox");
    EXPECT_FALSE(game.IsShown("PopupPurchaseRandomBox"));
    // Starting the cooldown afresh makes the button usable again, without waiting for the lock
    // that the purchase set.
    hud.InitCooldownRandomBox();
    game.Tap("btnRandomBox");
    // The second box costs 2000 and only 500 gold is left, so buying leads to the shop, and the
    // battle stays paused behind it.
    game.Expect("2000");
    game.Tap("btnBuy");
    game.Until("PopupShop");
    EXPECT_TRUE(battle.isPause.Get());
}

/// The cards that a box deals past the end of the deck all come in at the belt's entry. None is seen lying over
/// another there, or on its way to its slot, whether the battle runs or stands paused meanwhile.
TEST_F(Conveyor, TheCardsOfABoxComeInOneAtATimeAndNeverLieOverEachOther) {
    // Each card that comes in waits until the one before it has gone a card and a gap on, at 60 units a second.
    const double seconds = capacity * Belt{}.Pitch() / 60 + 4;
    for (const bool isPaused : {false, true}) {
        SCOPED_TRACE(isPaused ? "dealt while paused" : "dealt while running");
        ASSERT_EQ(deck.size(), 1u);
        std::vector<std::string> overlaps;
        int frames = 0;
        // The frame counter lives outside the lambda, so the limit is counted from the start of
        // the pass: the second call goes on from where the first stopped.
        const auto watch = [&](double until) {
            for (; frames * Engine::defaultFrameTime < until; ++frames) {
                game.Step();
                for (const std::string& overlap : OverlappingCards()) {
                    // Five reports are enough to show the fault; a lasting overlap would otherwise
                    // add a line every frame.
                    if (overlaps.size() < 5)
                        overlaps.push_back(fmt::format("{:.2f} s: {}", frames * Engine::defaultFrameTime, overlap));
                }
            }
        };
        battle.isPause.Set(isPaused);
        battle.ActiveRandomBox(true).Forget();
        watch(4);
        // The pause is lifted in both passes, since cards ride on game time and would otherwise
        // not reach their slots.
        battle.isPause.Set(false);
        watch(4 + seconds);
        EXPECT_THAT(overlaps, IsEmpty());
        ASSERT_EQ(std::ssize(deck), capacity);
        for (const auto& card : deck) EXPECT_FALSE(card->isRun) << card->GetNode().name << " is still on its way";

        while (deck.size() > 1) battle.RemoveCard(*deck.back());
    }
}

TEST_F(Conveyor, BoxCardsOutliveTheirTargetButNotTheRun) {
    hud.AddAmountSpawnItemAnim(1);
    hud.SpawnCardItemFromRandomBox(hero, 0);
    // The target is taken away while the card is still in the air. The card must land all the
    // same, as the deck's only one.
    battle.RemoveCard(0);
    game.UntilGone("flyingCard");
    ASSERT_EQ(deck.size(), 1u);
    EXPECT_EQ(deck[0]->objectIndex, hero);

    battle.ActiveRandomBox(true).Forget();
    game.Until("flyingCard");
    battle.StartStage();
    // Three seconds outlast the two-second flight, so a card left over from the old run would have
    // landed by now.
    game.Wait(3);
    ASSERT_EQ(deck.size(), 1u);
    EXPECT_FALSE(deck[0]->isSpawnFromRandom);
}

TEST_F(Conveyor, ABoxCardFliesForTwoSecondsOfRealTimeWhileItsTargetWaits) {
    ASSERT_EQ(deck.size(), 1u);
    const ItemCardRandomPresenter& target = *deck[0];
    battle.isPause.Set(true);
    hud.AddAmountSpawnItemAnim(1);
    hud.SpawnCardItemFromRandomBox(hero, 0);
    // The pause is on, so only real time can move the card. The checks at 1.9 and 2.1 seconds
    // close in on the two-second flight from both sides.
    game.Wait(1.9);
    EXPECT_TRUE(game.IsShown("flyingCard"));
    EXPECT_TRUE(target.isStopAnimFromRandomBox);
    EXPECT_NE(target.objectIndex, hero);

    game.Wait(0.2);
    EXPECT_FALSE(game.IsShown("flyingCard"));
    EXPECT_FALSE(target.isStopAnimFromRandomBox);
    // The landing changes the waiting card in place: the reference taken before the flight now
    // shows the new kind.
    EXPECT_EQ(target.objectIndex, hero);
}

TEST_F(Conveyor, TheRatesAreSharesOfTheTable) {
    // This is the live table and not a copy, so the dialog reads the edited rows. Their rates add
    // up to 10, which makes 5 a share of 50%.
    auto& rows = ConfigManager::GetConfig<RandomModeRandomBoxItemSpawnConfig>().listConfigItems;
    rows.resize(3);
    for (auto [row, rate] : {std::pair{0, 5}, {1, 3}, {2, 2}}) rows[row].item_rate = rate;
    game.Tap("btnRandomBox");
    game.Tap("btnInfo");
    // A share of thirty comes out a little above 30 in single precision.
    EXPECT_EQ(game.TextOf("txtRate#1"), "50%");
    EXPECT_EQ(game.TextOf("txtRate#2"), "30%");
    EXPECT_EQ(game.TextOf("txtRate#3"), "20%");
    // The first key press closes the list of rates and the second the purchase dialog, which then
    // lets the battle run again.
    game.PressKey("Escape");
    game.PressKey("Escape");
    game.UntilGone("PopupPurchaseRandomBox");
    EXPECT_FALSE(battle.isPause.Get());
}

TEST(DropRates, AreSharesInSinglePrecisionAndRefuseAnItemNamedTwice) {
    const auto rows = [](std::initializer_list<std::pair<ObjectIndex, int>> rates) {
        std::vector<WeightedItem> items;
        for (auto [item, rate] : rates) {
            items.emplace_back().item_index = item;
            items.back().item_rate = rate;
        }
        return items;
    };
    // A third in single precision rounds up, where one in double precision rounds down to 33.333332.
    const auto thirds = DropRates(rows({{hammer, 1}, {gas, 1}, {mine, 1}}));
    EXPECT_EQ(thirds.at(hammer), 33.333336f);
    EXPECT_EQ(thirds.at(mine), 33.333336f);
    const auto halves = DropRates(rows({{hammer, 1}, {gas, 1}, {mine, 2}}));
    // One part in four is 25 and two are 50. Both are exact in binary, so plain equality holds.
    EXPECT_EQ((std::vector{halves.at(hammer), halves.at(gas), halves.at(mine)}), (std::vector{25.f, 25.f, 50.f}));
    EXPECT_THROW(DropRates(rows({{hammer, 1}, {gas, 1}, {hammer, 2}})), std::invalid_argument);
}

/// A battle lesson that names no control of the box.
struct BoxLesson : TutorialPort {
    // Only this answer is overridden; every other question about the controls gets the port's
    // default.
    bool IsTutorialForGameplay() const override { return true; }
};

TEST_F(Conveyor, DuringALessonTheBoxStillShowsItsRatesAndTheShop) {
    Port<TutorialPort>::Connect<BoxLesson>();
    game.Tap("btnRandomBox");
    game.Tap("btnInfo");
    game.Until("PopupInfoList");
    game.PressKey("Escape");
    game.UntilGone("PopupInfoList");
    game.Tap("btnPlusCoin");
    game.Until("PopupShop");
}

TEST_F(Conveyor, ATutorialGuardsEveryControlAndHearsOfEachStep) {
    // The swap button must be ready and the second card at rest, so that the refusals below can
    // come only from the tutorial and not from a cooldown.
    game.Until([&] { return hud.IsFinishCooldownCard() && deck.size() > 1 && !deck[1]->isRun; }, "a second card", 60);
    auto& tutorial = Port<TutorialPort>::Connect<StrictTutorial>();
    for (const char* refused : {"card0", "btnChangeCard", "btnRandomBox"}) game.Tap(refused);
    EXPECT_EQ(tutorial.stepsEnded, 0);
    game.TapAt(hud.GetPosCard(1, false));
    EXPECT_EQ(battle.indexCardSelect.Get(), 1);

    tutorial.allowsBox = true;
    game.TapAt(hud.GetPosBtnRandomBox());
    // Neither the close button nor the back key may shut the dialog during the lesson, so the free
    // offer must still be there.
    game.Tap("btnClose");
    game.PressKey("Escape");
    EXPECT_TRUE(game.IsShown("txtFree"));
    game.Tap("btnBuy");
    game.Tap("btnYes");
    // One step for each permitted tap: the card, the box button, Buy and Yes. The refused taps and
    // the attempts to close add none.
    EXPECT_EQ(tutorial.stepsEnded, 4);
    // The free box is not counted as bought.
    EXPECT_EQ(battle.amountBuyRandomBox, 0);
    EXPECT_TRUE(battle.isPause.Get()) << "resuming is left to the tutorial";
}

TEST_F(Conveyor, TheGiftIsDealtOnceAndLeavesAPausedBattlePaused) {
    battle.isPause.Set(true);
    PopupManager::OpenPopup<PopupSelectAttackTurret>().SetData(sniper_01);
    game.Tap("btnTake");
    // The key arrives while the dialog may still be closing after the first choice. Two cards, the
    // opening one and the gift, show that it was dealt once.
    game.PressKey("Escape");
    game.UntilGone("PopupSelectAttackTurret");
    ASSERT_EQ(deck.size(), 2u);
    EXPECT_EQ(deck[1]->objectIndex, sniper_01);
    EXPECT_TRUE(battle.isPause.Get());
}

TEST_F(Conveyor, APurchaseArrivesOnceAndItsCostRisesUntilTheNext) {
    const auto riseOfCost = [&] { return RectOf(game.Get("animSubCurrency/txtCost")).AnchoredPosition().y; };
    int arrivals = 0;
    hud.SpawnAnimAddAbility(AbilityIndex::mine, 70, 1, [&] { ++arrivals; });
    EXPECT_EQ(game.TextOf("animSubCurrency"), "-70");
    const float start = riseOfCost();
    battle.isPause.Set(true);
    game.Wait(3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(game.IsShown("ItemAbilityAnimPresenter"));
    EXPECT_TRUE(game.IsShown("animSubCurrency"));
    // Three seconds at fifty a second make 150, although the battle is paused.
    EXPECT_NEAR(riseOfCost() - start, 150, 0.5) << "fifty a second of real time";

    // The next purchase reuses the same label and puts it back where it started.
    hud.SpawnAnimAddAbility(AbilityIndex::mine, 80, 1, [] {});
    EXPECT_EQ(game.TextOf("animSubCurrency"), "-80");
    EXPECT_EQ(riseOfCost(), start);
}

TEST_F(Conveyor, ARestartLeavesNoSwapModeOnThatTheCoolingButtonCouldNotTurnOff) {
    battle.IsChangeCard.Set(true);
    hud.InitCooldown();
    EXPECT_FALSE(battle.IsChangeCard.Get());
    EXPECT_FALSE(hud.IsFinishCooldownCard());
}

TEST_F(Conveyor, APurchaseThatIsCutShortStillArrivesOnce) {
    int arrivals = 0;
    hud.SpawnAnimAddAbility(AbilityIndex::mine, 70, 1, [&] { ++arrivals; });
    // A second start cuts the running animation short. The arrival must be reported within a few
    // frames, and the wait that follows shows that it is not reported again.
    hud.GetNode().GetInChildren<ItemAbilityAnimPresenter>()->Appear().Forget();
    game.Step(3);
    EXPECT_EQ(arrivals, 1);
    game.Wait(2);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Conveyor, ATilePopupIsLiftedAboveTheCards) {
    const Rect cards = hud.GetLayoutCardWithWorld();
    // The point asked for is the middle of the cards; the answer lies one unit above their top
    // edge.
    EXPECT_FLOAT_EQ(hud.GetPosWithLayouts(cards.Center(), {1, 1}).y, cards.max.y + 1);
}

}  // namespace
}  // namespace redoubt
