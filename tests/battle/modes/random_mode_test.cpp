/*
 * Plays the card mode from the hand down to the save: cards are dealt, swapped, bought in boxes
 * and spent on a cell, and runs end in defeats, revives and mission rewards. The fixture holds one
 * running battle and offers helpers that select a card and tap it onto the map. Tests of purchases
 * make saving fail and then check that gold, hand and price have not moved. Several tests restart
 * the game at the end to read back what was really stored. Many tests first overwrite settings or
 * table rows, so that the expected numbers follow from the test itself.
 */
#include <gmock/gmock.h>

#include "battle/field/other_object_manager.h"
#include "battle/hud/random/item_card_random_presenter.h"
#include "battle/hud/random/layout_card_random_presenter.h"
#include "battle/modes/random/card_draws.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "battle/tile_popups/click_tile_popup_manager.h"
#include "battle/turrets/tower_manager.h"
#include "config/config_manager.h"
#include "config/developer_switches.h"
#include "config/tables/mission_configs.h"
#include "config/tables/random_mode_item_configs.h"
#include "player/controllers/ability_controller.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/mission_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/save_refusals.h"
#include "support/game/battle_game.h"
#include "widgets/ports/tutorial_port.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

using enum ObjectIndex;

/// Free on every map of the mode.
constexpr Vec2i freeCell{9, 4};

// Once connected to the port, this reports a tutorial in progress for as long as the test runs.
struct InTutorial : TutorialPort {
    bool isProgressTutorial() const override { return true; }
};

struct RandomMode : testing::Test {
    /// Turns the first card into this one and selects it.
    void Select(ObjectIndex kind) {
        // A card is spawned only into an empty hand. Otherwise the wanted kind is passed together
        // with the index of the card that is already first.
        if (battle.itemCardRandomPresenters.empty()) battle.SpawnCard(kind, false);
        battle.SetCardSelect(kind, battle.GetItemCard(0, false)->indexCard);
    }

    /// Whether the card was spent.
    bool PlayOn(Vec2i cell, ObjectIndex kind) {
        Select(kind);
        game.TapCell(cell);
        // A spent card leaves the selection at none, while a refused one stays selected. This is
        // read before the wait, so it shows the direct effect of the tap.
        const bool isSpent = battle.cardSelectRx.Get() == none;
        game.Wait(0.3);
        return isSpent;
    }

    // Needs a turret on freeCell, so a test must build one there first.
    static TowerObject& Turret() { return *TowerManager::instance->GetTurrets(freeCell).at(0); }
    static int Stock(AbilityIndex ability) { return AbilityController::GetCount(ability)->Get(); }
    static int Gold() { return static_cast<int>(CurrencyController::GetCurrencyGold()); }

    // The battle reference below is bound to the mode this game starts, so the order of the two
    // members matters.
    BattleGame game{GameModeType::random, 1};
    GamePlayModeRandomManager& battle = *GamePlayModeRandomManager::Running();
};

TEST_F(RandomMode, CardsBuildAndImproveATurretUntilItCanTakeNoMore) {
    // With a limit of 1 the first damage card is taken and the second one, in the loop below, is
    // refused.
    BattleGame::SetGeneral("random_mode_max_number_for_use_add_dmg_card", "1");
    EXPECT_TRUE(PlayOn(freeCell, cannon_02));
    EXPECT_EQ(Turret().objectType, ObjectType::cannon_tower);
    // The number in the card's name is the level of the turret it builds: cannon_02 gives level 2,
    // and one upgrade card then gives level 3.
    EXPECT_EQ(Turret().level, 2);
    EXPECT_EQ(battle.objectSelectPrev.Get(), cannon_02);
    EXPECT_THAT(battle.itemCardRandomPresenters, testing::IsEmpty());

    EXPECT_TRUE(PlayOn(freeCell, card_recover_life_time));
    EXPECT_TRUE(PlayOn(freeCell, card_increase_damage));
    EXPECT_TRUE(PlayOn(freeCell, card_upgrade_turret));
    EXPECT_EQ(Turret().level, 3);
    EXPECT_TRUE(PlayOn(freeCell, hero));
    EXPECT_TRUE(Turret().isHero.Get());

    // The turret is now a hero of level 3 that has had its damage card, so each of these kinds is
    // refused. A refusal must also leave no cell markers behind.
    for (ObjectIndex refused : {card_upgrade_turret, card_recover_life_time, card_increase_damage}) {
        EXPECT_FALSE(PlayOn(freeCell, refused));
        EXPECT_THAT(OtherObjectManager::instance->itemSelects, testing::IsEmpty());
        // Popups opened by the refused tap are closed, with time to disappear, so that the next
        // card starts from a clear map.
        ClickTilePopupManager::instance->CloseAllPopup();
        game.Wait(0.5);
    }
}

// The two directions differ. Selecting sonic_strike turns the air view on, and turning the view
// off drops the card. Selecting gas marks cells in the ground view, and turning the air view on
// removes the marks but keeps the card.
TEST_F(RandomMode, ACardForTheAirSwitchesTheViewAndIsDroppedWhenThatIsSwitchedBack) {
    Select(sonic_strike);
    EXPECT_TRUE(battle.isEnableAir());
    battle.isEnableAirRx.Set(false);
    EXPECT_EQ(battle.cardSelectRx.Get(), none);

    Select(gas);
    EXPECT_FALSE(OtherObjectManager::instance->itemSelects.empty());
    battle.isEnableAirRx.Set(true);
    EXPECT_EQ(battle.cardSelectRx.Get(), gas);
    EXPECT_TRUE(OtherObjectManager::instance->itemSelects.empty());
}

TEST_F(RandomMode, ASwappedCardChangesUnlessTheTableOffersNothingElse) {
    // The reference stays in use through all the swaps, because a swap changes the kind of the
    // same presenter.
    const ItemCardRandomPresenter& card = *battle.GetItemCard(0, false);
    for (int swap = 0; swap < 30; ++swap) {
        const ObjectIndex before = card.objectIndex;
        // Swapping is switched on before each ChangeCard, which must switch it off again once the
        // swap is done.
        battle.IsChangeCard.Set(true);
        battle.ChangeCard(card.indexCard);
        EXPECT_NE(card.objectIndex, before);
        EXPECT_FALSE(battle.IsChangeCard.Get());
    }
    // With each entry of each pool turned into mine, no other kind is left to offer, so exchanging
    // a mine has to return a mine instead of searching on.
    for (CardPool& pool : ConfigManager::GetConfig<RandomModeChangeItemConfig>().listConfigItems) {
        for (auto& entry : pool.init_objects) entry.unit_type = mine;
    }
    EXPECT_EQ(CardDraws::InExchangeFor(mine, 1), mine);
}

// Radar_03 is the one kind given a developer's weight, and it comes out at draws 3 and 6. The
// other five draws show different kinds although the weight is set, so the tutorial's choice goes
// first.
TEST_F(RandomMode, TheTutorialAndThenTheDevelopersWeightsOverrideTheTables) {
    battle.AddDictCheat(radar_03, 1);
    Port<TutorialPort>::Connect<InTutorial>();
    std::vector<ObjectIndex> dealt;
    for (int card = 0; card < 7; ++card) dealt.push_back(battle.RandomCard(card, card == 0));
    EXPECT_THAT(dealt, testing::ElementsAre(machine_gun_01, card_upgrade_turret, card_recover_life_time, radar_03,
                                            card_increase_damage, card_mirror, radar_03));
}

TEST_F(RandomMode, ABoxIsPaidBeforeItsFirstCardIsDealtAndTheNextCostsMore) {
    CurrencyController::SetCurrencyGold(3500);
    // The second call comes while the first box is still open and must neither charge nor deal.
    // The gold is read before a single step has run, so 3500 - 1000 = 2500 shows that payment
    // comes before the first card.
    battle.ActiveRandomBox(false).Forget();
    battle.ActiveRandomBox(false).Forget();
    EXPECT_EQ(Gold(), 2500);
    // While the box is still dealing, the price stays at 1000; it rises after the box is done.
    game.Step(55);
    EXPECT_EQ(battle.GetCurrencyBuyRandomBox(), 1000);
    game.Wait(3);
    EXPECT_EQ(Gold(), 2500);
    EXPECT_EQ(battle.itemCardRandomPresenters.size(), 6U);

    // The second box costs 2000, which leaves 2500 - 2000 = 500, and the next one would cost 3000.
    battle.ActiveRandomBox(false).Forget();
    game.Wait(3);
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(battle.GetCurrencyBuyRandomBox(), 3000);

    // Passing true opens a box without payment, which is why 500 gold is enough here. The restart
    // comes after 15 steps, in the middle of the dealing.
    battle.ActiveRandomBox(true).Forget();
    game.Step(15);
    battle.StartStage();
    // Long enough for the old box to have dealt its remaining cards if the restart had not stopped
    // it.
    game.Wait(3);
    EXPECT_EQ(Gold(), 500) << "a box that a restart cuts short is given back";
    EXPECT_EQ(battle.itemCardRandomPresenters.size(), 1U) << "the old run's box must not deal into the new one";
    EXPECT_EQ(battle.GetCurrencyBuyRandomBox(), 1000);
}

TEST_F(RandomMode, ABoxThatCannotBeSavedDealsNothingAndItsDialogStays) {
    CurrencyController::SetCurrencyGold(3500);
    // Index and kind are compared together, so a replaced card is noticed even when the size of
    // the hand is unchanged.
    const auto hand = [&] {
        std::vector<std::pair<int, ObjectIndex>> cards;
        for (const auto& card : battle.itemCardRandomPresenters) cards.emplace_back(card->indexCard, card->objectIndex);
        return cards;
    };
    const auto before = hand();
    game.Tap("btnRandomBox");
    // The first callback tries to buy and the second checks that nothing came of it. The dialog
    // has to stay open between refusals, since btnBuy is tapped again without reopening it.
    UnderEachRefusalOfAPurchase(
        [&] {
            game.Tap("btnBuy");
            game.Tap("btnYes");
            game.Expect("Nothing was bought");
        },
        [&] {
            // Dealing takes time, so the check waits before it looks for cards that should not
            // have come.
            game.Wait(3);
            EXPECT_EQ(Gold(), 3500);
            EXPECT_EQ(hand(), before);
            EXPECT_EQ(battle.GetCurrencyBuyRandomBox(), 1000);
            EXPECT_TRUE(game.IsShown("PopupPurchaseRandomBox"));
            EXPECT_TRUE(battle.isPause.Get());
        });

    // The same dialog, still open after the refusals, now completes the purchase, and the price
    // goes from 1000 to 2000.
    game.Tap("btnBuy");
    game.Tap("btnYes");
    game.UntilGone("PopupPurchaseRandomBox");
    game.Wait(3);
    EXPECT_EQ(battle.GetCurrencyBuyRandomBox(), 2000);
    EXPECT_NE(hand(), before);
    // Restarting reads the player's data back from the save, which shows that the payment of 1000
    // was stored.
    game.Restart();
    game.UntilScene(SceneName::menu);
    EXPECT_EQ(Gold(), 2500);
}

TEST_F(RandomMode, TheTutorialsFreeBoxIsDealtOnAFullDisk) {
    Port<TutorialPort>::Connect<InTutorial>();
    // Saving fails for as long as this object lives, here to the end of the test. A free box has
    // no payment to store, so it must still fill the hand to its capacity.
    const FullDisk refusal;
    battle.ActiveRandomBox(true).Forget();
    game.Wait(3);
    EXPECT_EQ(std::ssize(battle.itemCardRandomPresenters), LayoutCardRandomPresenter::Capacity());
}

TEST_F(RandomMode, AReviveThatCannotBeSavedLeavesTheRunLostWithItsDialogToTryAgainOrGiveUp) {
    CurrencyController::SetCurrencyGold(3500);
    // Read before the defeat, because a paid revive may change the price of the next one.
    const int price = battle.GetResurrectGold();
    game.LoseBase();
    game.Until("PopupDefeatRandom");
    UnderEachRefusalOfAPurchase(
        [&] {
            game.Tap("btnResurrectedGold");
            game.Expect("Nothing was bought");
        },
        [&] {
            // Leaves time for a revive that wrongly went ahead to show itself in the hit points,
            // the pause or the price.
            game.Wait(2);
            EXPECT_EQ(Gold(), 3500);
            EXPECT_TRUE(game.IsShown("PopupDefeatRandom"));
            EXPECT_TRUE(battle.isPause.Get());
            EXPECT_EQ(battle.hpMainBase.Get(), 0);
            EXPECT_EQ(battle.GetResurrectGold(), price);
        });

    game.Tap("btnResurrectedGold");
    game.UntilGone("PopupDefeatRandom");
    // The dialog closes before the battle resumes, so the test waits for both the hit points and
    // the end of the pause.
    game.Until([&] { return battle.hpMainBase.Get() > 0 && !battle.isPause.Get(); }, "the run to go on");
    EXPECT_EQ(Gold(), 3500 - price);
    game.LoseBase();
    game.Until("PopupDefeatRandom");
    {
        // The disk is full for this one attempt. It ends before the test quits, so leaving the
        // battle can be saved normally.
        const FullDisk refusal;
        game.Tap("btnResurrectedGold");
        game.Expect("Nothing was bought");
    }
    game.Tap("btnQuit");
    game.UntilScene(SceneName::menu);
    game.Restart();
    game.UntilScene(SceneName::menu);
    // One revive was paid and one refused, so exactly one price is missing after the restart.
    EXPECT_EQ(Gold(), 3500 - price);
}

TEST_F(RandomMode, CurrencyBuysTheItemsInTurnAndTheyCountOnArrival) {
    BattleGame::SetGeneral("random_mode_purchase_item_max_number_item_applied", "2");
    BattleGame::SetGeneral("random_mode_purchase_item_in_order_01", "mine");
    BattleGame::SetGeneral("random_mode_purchase_item_in_order_02", "gas");
    for (auto& row : ConfigManager::GetConfig<RandomModeShopConfig>().listConfigItems)
        row.purchasePrice = row.index == "gas" ? 5000 : 1000;

    // Items are bought strictly in turn: mine leaves 8000, gas 3000, mine 2000. Gas at 5000 is
    // next and cannot be paid, so buying stops although a mine would cost only 1000.
    battle.SetCurrency(9000);
    EXPECT_EQ(battle.currency.Get(), 2000) << "the dear item blocks the cheap one behind it";
    // Money is taken at once, but an item enters the stock only when it arrives, a moment later.
    EXPECT_EQ(Stock(AbilityIndex::mine), 0);
    game.Wait(3);
    EXPECT_EQ(Stock(AbilityIndex::mine), 2);
    EXPECT_EQ(Stock(AbilityIndex::gas), 1);

    // It is the turn of gas, which costs exactly 5000. The restart comes before it arrives, and
    // the sum of 0 shows that the items already in stock are gone as well.
    battle.SetCurrency(5000);
    battle.StartStage();
    game.Wait(3);
    EXPECT_EQ(Stock(AbilityIndex::mine) + Stock(AbilityIndex::gas), 0);
}

TEST_F(RandomMode, EveryFewWavesBringAGunAndADefeatKeepsTheClearedOnes) {
    // The setting is compared with the wave being entered: with 3, clearing wave 1 shows nothing,
    // and clearing wave 2, which leads into wave 3, opens the dialog.
    BattleGame::SetGeneral("random_mode_display_card_popup_after_clear_wave_number", "3");
    game.ClearWave();
    EXPECT_FALSE(game.IsShown("PopupSelectAttackTurret"));
    game.ClearWave();
    game.Until("PopupSelectAttackTurret");
    game.LoseBase();
    game.Until("PopupDefeatRandom");
    EXPECT_EQ(StageController::GetWaveRandomComplete().Get(), 2);
    // The defeat in wave 3 recorded the 2 cleared waves. Passing true counts the current wave as
    // well, which gives 3.
    battle.SaveWaveClear(true);
    EXPECT_EQ(StageController::GetWaveRandomComplete().Get(), 3);
}

TEST_F(RandomMode, AutoPlayTakesTheGunWithoutItsDialog) {
    BattleGame::SetGeneral("random_mode_display_card_popup_after_clear_wave_number", "2");
    BattleGame::SetGeneral("random_mode_card_popup_01", "sniper_03");
    // With the other two rates at 0 the gift can only be the first card, sniper_03, so it can be
    // recognised in the hand.
    for (const char* rate : {"random_mode_card_popup_rate_02", "random_mode_card_popup_rate_03"})
        BattleGame::SetGeneral(rate, "0");
    const auto isGift = [](const Ref<ItemCardRandomPresenter>& card) { return card->objectIndex == sniper_03; };
    AutoPlay::isAutoPlayRx().Set(true);
    game.ClearWave();
    game.Wait(2);
    // The switch belongs to AutoPlay and not to the fixture, so the test turns it off itself.
    AutoPlay::isAutoPlayRx().Set(false);
    EXPECT_FALSE(game.IsShown("PopupSelectAttackTurret"));
    EXPECT_FALSE(battle.isPause.Get());
    EXPECT_EQ(std::ranges::count_if(battle.itemCardRandomPresenters, isGift), 1);
}

TEST_F(RandomMode, TheEndOfARunGrantsTheFreeRewardsOfTheWavesReachedOnce) {
    auto& rows = ConfigManager::GetConfig<MissionRandomModeConfig>().listConfigItems;
    rows.clear();
    for (auto [index, wave, gold] : {std::tuple{"w3", 3, 50}, {"w5", 5, 70}, {"w6", 6, 100}}) {
        MissionRandomModeConfigItem& row = rows.emplace_back();
        row.index = index;
        row.mission_count = wave;
        row.free_reward_item = row.paid_reward_item = "gold";
        row.free_reward_item_count = gold;
        // The paid reward is far larger than the free ones, so granting it by mistake would be
        // plain in the gold.
        row.paid_reward_item_count = 1000;
    }
    // The free reward of w3 is claimed beforehand, so the end of the run must pass over it.
    MissionController::ClaimRandomModeMission("w3", true);
    const int gold = Gold();

    // Being in wave 6 means that 5 waves are cleared: w5 pays 70, w3 is already claimed, and w6 is
    // not reached yet.
    battle.waveCurrentRandom.Set(6);
    battle.EndStage();
    EXPECT_EQ(Gold(), gold + 70);
    EXPECT_TRUE(MissionController::GetClaimRandomMission("w5", true).Get());
    EXPECT_FALSE(MissionController::GetClaimRandomMission("w5", false).Get());
    EXPECT_FALSE(MissionController::GetClaimRandomMission("w6", true).Get());

    // Restarting ends the run a second time at the same wave and must not pay w5 again.
    battle.RestartStage().Forget();
    game.Wait(1);
    EXPECT_EQ(Gold(), gold + 70);
    // In wave 7 the sixth wave counts as cleared, so w6 adds 100 and the total becomes 70 + 100 =
    // 170.
    battle.waveCurrentRandom.Set(7);
    battle.RestartStage().Forget();
    game.Wait(1);
    EXPECT_EQ(Gold(), gold + 170);
}

TEST_F(RandomMode, AnEndOfRunRewardIsShownButNotPaid) {
    battle.rewardGoldEndMode = 75;
    // Read before the defeat and compared after the return to the menu, so a payment at the
    // defeat, at the restart or on leaving would be noticed.
    const std::int64_t gold = CurrencyController::GetCurrencyGold();
    game.LoseBase();
    game.Until("objReward");
    EXPECT_EQ(game.TextOf("objReward/txtReward"), "+75");
    game.Tap("btnRestart");
    game.UntilGone("PopupDefeatRandom");

    game.Tap("btnSetting");
    game.Tap("btnExit");
    game.UntilScene("3-menu");
    EXPECT_EQ(CurrencyController::GetCurrencyGold(), gold);
}

TEST_F(RandomMode, OnAFullDiskTheRunGoesOnAndItsRewardsAreGrantedOnceTheyCanBeSaved) {
    auto& rows = ConfigManager::GetConfig<MissionRandomModeConfig>().listConfigItems;
    rows.clear();
    MissionRandomModeConfigItem& row = rows.emplace_back();
    row.index = "w2";
    row.mission_count = 2;
    row.free_reward_item = row.paid_reward_item = "gold";
    row.free_reward_item_count = 50;
    row.paid_reward_item_count = 1000;
    const int gold = Gold();
    {
        const FullDisk refusal;
        game.Expect("could not be saved");
        for (const int wave : {2, 3}) {
            // A wave can be cleared only after it has been set up, so each round of the loop waits
            // for that first.
            game.Until([] { return BattleGame::Battle().isDoneSetWave; }, "the wave to begin");
            game.ClearWave();
            EXPECT_EQ(battle.GetWaveCurrent(), wave);
        }
        game.LoseBase();
        game.Until("PopupDefeatRandom");
        EXPECT_EQ(Gold(), gold) << "a reward that cannot be saved waits for a run's end that can";
        game.Tap("btnRestart");
        game.UntilGone("PopupDefeatRandom");
        // The run must start over even though neither its result nor its reward could be written.
        EXPECT_EQ(battle.GetWaveCurrent(), 1);
    }
    EXPECT_FALSE(MissionController::GetClaimRandomMission("w2", true).Get());

    // This run clears no wave itself, yet its end grants w2, because the 2 waves of the earlier
    // run still count and saving works again.
    game.LoseBase();
    game.Until("PopupDefeatRandom");
    game.Tap("btnQuit");
    game.UntilScene(SceneName::menu);
    // The record, the gold and the claim are checked after a restart, so they come from the save
    // and not from memory.
    game.Restart();
    game.UntilScene(SceneName::menu);
    EXPECT_EQ(StageController::GetWaveRandomComplete().Get(), 2);
    EXPECT_EQ(Gold(), gold + 50);
    EXPECT_TRUE(MissionController::GetClaimRandomMission("w2", true).Get());
}

}  // namespace
}  // namespace redoubt
