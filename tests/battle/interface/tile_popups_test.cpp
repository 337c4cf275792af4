/*
 * Opens the popups of a tapped cell and uses their buttons to build, upgrade, sell, change turrets
 * and place abilities. Outcomes are read from currency, stock, the turrets on the cell, the clock
 * and the analytics journal. Many steps use DoubleTap to prove that a second press on a closing
 * popup neither pays nor acts again. Tests that compare exact currency pause the battle first, and
 * the tutorial and funnel tests look at what the same taps report to other systems.
 */
#include <gmock/gmock.h>

#include "battle/abilities/ability_manager.h"
#include "battle/field/map_controller.h"
#include "battle/interface/equipped_battle.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "battle/tile_popups/click_tile_popup_manager.h"
#include "battle/tile_popups/popup_place_ability.h"
#include "battle/tile_popups/popup_place_turret.h"
#include "framework/common/time_controller.h"
#include "support/game/journals.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

constexpr Vec2i ground = EquippedBattle::ground, road = EquippedBattle::road;

/// Keeps kills from changing the currency.
void Pause(EquippedBattle& game) {
    game.Tap("btnPause");
}

TEST(BuildPopup, BuildsOneTurretWithExactlyItsPrice) {
    EquippedBattle game;
    Pause(game);
    // One short of the price of 50, so the tap has to be refused.
    game.Battle().SetCurrency(49);
    game.TapCell(ground);
    EXPECT_EQ(game.TextOf("build_machine_gun_tower/txtCurrency"), "50");
    game.Tap("build_machine_gun_tower");
    EXPECT_TRUE(game.IsShown("build_machine_gun_tower/objNotEnoughCurrency"));

    // With plenty of currency, only the lock can be what stops the sniper tower.
    game.Battle().SetCurrency(1000);
    game.Tap("build_sniper_tower");
    EXPECT_TRUE(game.IsShown("build_sniper_tower/objLock")) << "owned, but not allowed on this stage";
    EXPECT_TRUE(game.TurretsOn(ground).empty());

    game.DoubleTap("build_machine_gun_tower");
    EXPECT_EQ(game.TurretsOn(ground).size(), 1u);
    // 1000 - 50 = 950, so the second of the two taps has cost nothing.
    EXPECT_EQ(game.Currency(), 950);
    EXPECT_FALSE(game.IsShown("PopupPlaceTurret"));

    game.Battle().SetCurrency(50);
    game.TapCell(game.otherGround);
    game.Tap("build_machine_gun_tower");
    EXPECT_EQ(game.Currency(), 0);
}

TEST(UpgradePopup, UpgradesAsFarAsTheStageAllowsAndSellsOnce) {
    EquippedBattle game;
    Pause(game);
    game.PlaceTurret(ground);
    game.Battle().SetCurrency(69);
    game.TapCell(ground);
    game.Tap("btnUpgrade");
    EXPECT_EQ(game.Currency(), 69);
    // The upgrade costs 70, and 140 would pay for two. A remainder of 70 and level 2 show that the
    // double tap bought one.
    game.Battle().SetCurrency(140);
    game.DoubleTap("btnUpgrade");
    EXPECT_EQ(game.Currency(), 70);
    EXPECT_EQ(game.TurretsOn(ground).at(0)->level, 2);

    game.Battle().SetCurrency(1000);
    game.TapCell(ground);
    game.Expect("Locked");
    game.Tap("btnUpgrade");
    // Read from the popup before the sale closes it. The sum below also shows that the tap on the
    // locked upgrade took no currency.
    const int refund = std::stoi(game.TextOf("txtCostSell"));
    game.DoubleTap("btnSell");
    EXPECT_EQ(game.Currency(), 1000 + refund);
    EXPECT_TRUE(game.TurretsOn(ground).empty());

    TowerObject& top = game.PlaceTurret(ground, ObjectType::cannon_tower, 3);
    game.TapCell(ground);
    game.Expect("MAX");
    // The turret goes without any use of the popup, which must then close by itself.
    top.DestroyTurret();
    game.UntilGone("PopupPlaceUpgrade", 0.5);
}

TEST(ChangePopup, StandsInForAWhileAndLeavesNoEarlierStandIn) {
    EquippedBattle game;
    const Ref<TowerObject> original = game.PlaceTurret(ground, ObjectType::cannon_tower, 2);
    for (const char* choice : {"change_sniper_tower", "change_radar_tower"}) {
        game.SelectFromBag("bag_change_turret");
        game.TapCell(ground);
        EXPECT_EQ(TimeController::timeScaleGame(), 0);
        game.DoubleTap(choice);
        EXPECT_EQ(TimeController::timeScaleGame(), 1);
    }
    const auto turrets = game.TurretsOn(ground);
    ASSERT_EQ(turrets.size(), 2u);
    EXPECT_EQ(turrets[1]->objectType, ObjectType::radar_tower);
    EXPECT_EQ(turrets[1]->level, 2);
    EXPECT_EQ(game.Stock(AbilityIndex::change_turret), 1);

    game.TapCell(ground);
    game.Wait(0.3);
    EXPECT_TRUE(game.IsShown("layoutRange") && !game.IsShown("btnSell") && !game.IsShown("btnUpgrade"));
    game.Until([&] { return original->GetNode().IsActive(); }, "the cannon's return", 60);
}

TEST(ChangePopup, ResumingClosesItAndTheClockAgreesWithThePauseFlag) {
    for (const bool wasPaused : {false, true}) {
        EquippedBattle game;
        game.PlaceTurret(ground);
        if (wasPaused) Pause(game);
        game.SelectFromBag("bag_change_turret");
        game.TapCell(ground);
        EXPECT_FALSE(game.IsShown("change_machine_gun_tower"));
        game.Tap("btnPause");
        game.UntilGone("PopupPlaceChangeTurret", 0.5);
        // The tap on the pause button has closed the popup without toggling the flag: a battle
        // paused before is still paused with its clock at 0, and a running one is back at 1.
        EXPECT_EQ(game.Battle().isPause.Get(), wasPaused);
        EXPECT_EQ(TimeController::timeScaleGame(), wasPaused ? 0 : 1);
    }
}

TEST(ChangePopup, ACardChangesForGoodAndOnlyWhileItIsSelected) {
    BattleGame game(GameModeType::random, 1);
    constexpr Vec2i cell{9, 4};
    CardHand& hand = *GamePlayModeRandomManager::Running();
    game.PlaceTurret(cell);
    game.Wait(1);
    hand.SetCardSelect(ObjectIndex::change_turret, 0);
    game.TapCell(cell);
    game.Until("PopupPlaceChangeTurret");
    // The popup depends on the selected card, so dropping the selection must close it with the
    // turret unchanged.
    hand.CancelCardSelect();
    game.UntilGone("PopupPlaceChangeTurret", 0.5);

    const std::size_t cards = hand.itemCardRandomPresenters.size();
    hand.SetCardSelect(ObjectIndex::change_turret, 0);
    game.TapCell(cell);
    game.Tap("change_sniper_tower");
    game.Step(5);
    EXPECT_EQ(hand.itemCardRandomPresenters.size(), cards - 1);
    // One turret on the cell means that the card has replaced the original, unlike the bag's
    // change, which keeps it for later.
    ASSERT_EQ(EquippedBattle::TurretsOn(cell).size(), 1u);
    EXPECT_EQ(EquippedBattle::TurretsOn(cell)[0]->objectType, ObjectType::sniper_tower);

    game.TapCell(cell);
    game.Expect("Damage cards: 0 /");
    EXPECT_FALSE(game.IsShown("btnSell"));
}

TEST(AbilityPopup, PlacesWhatIsReadyUnlockedAndInStock) {
    EquippedBattle game;
    // A reference to the live collection, so the checks below see abilities as they are placed.
    const auto& placed = AbilityManager::instance->abilitysOnMap;
    game.TapCell(road);
    game.Tap("place_mine");
    game.Tap("place_barricade");
    game.Expect("Clear stage 3");
    EXPECT_TRUE(placed.empty());

    game.ClearFirstStages();
    game.DoubleTap("place_barricade");
    EXPECT_EQ(placed.size(), 1u);
    // Both taps together have used one barricade, and the bar below must show the same stock as
    // the popup's use has left.
    EXPECT_EQ(game.Stock(AbilityIndex::barricade), 2);
    EXPECT_EQ(game.TextOf("bar_barricade"), "2");

    game.TapCell(road);
    game.Tap("place_barricade");
    EXPECT_EQ(game.Stock(AbilityIndex::barricade), 2) << "it is cooling down";
    // The barricade's cooldown does not hold back gas, which still works from the same open popup.
    game.Tap("place_gas");
    game.Step(2);
    EXPECT_TRUE(game.Battle().isFreezeEnemies.Get());
}

TEST(AbilityPopup, OffersTheAirTwinsOnAnAirway) {
    EquippedBattle game(GameModeType::normal, 4);
    game.Tap("btnEnableAir");
    EXPECT_TRUE(game.IsShown("bar_sonic_strike") && game.IsShown("bar_balloon") && game.IsShown("bar_gas"));
    EXPECT_FALSE(game.IsShown("bar_mine") || game.IsShown("bar_barricade"));

    // With false as the last argument the popup offers the airway's set, matching the bar after
    // the switch to air.
    ClickTilePopupManager::instance->OpenPopupAbility({}, {}, false);
    game.Wait(0.3);
    for (const char* button : {"place_sonic_strike", "place_teleport", "place_gas", "place_tetempest", "place_balloon"})
        EXPECT_TRUE(game.CanTap(button)) << button;
}

class CannonLesson : public TutorialPort {
public:
    bool isProgressTutorial() const override { return true; }
    bool IsTutorialForGameplay() const override { return true; }
    const Observable<bool>& isRuningTutorial() const override { return running; }
    bool IsCanPressBuildTurret(ObjectType type) const override { return type == ObjectType::cannon_tower; }
    void EndStepTutorial(bool) override { ++stepsEnded; }

    // A member, because isRuningTutorial hands out a reference that has to stay valid as long as
    // the lesson is connected.
    Observable<bool> running{true};
    int stepsEnded = 0;
};

TEST(TilePopups, DuringATutorialOnlyTheNamedButtonActs) {
    EquippedBattle game(GameModeType::normal, 2);
    Port<TutorialPort>::Connect<CannonLesson>();
    const auto& lesson = static_cast<CannonLesson&>(Tutorial());
    ClickTilePopupManager& popups = *ClickTilePopupManager::instance;
    popups.OpenPopupTurret({}, MapController::instance->mapData->WorldToArrCoord({0.5f, 0.5f}));
    EXPECT_EQ(popups.GetPopupClick<PopupPlaceAbility>(), nullptr);
    // GetPosBtn answers with a Task, whose result is read only after the refused taps.
    const Task<Vec2> pointer = popups.GetPopupClick<PopupPlaceTurret>()->GetPosBtn(ObjectType::cannon_tower);

    // Another turret's button, the pause button and a spot elsewhere must all do nothing. The
    // popup has to survive them, since the permitted tap below still needs it.
    game.Tap("build_machine_gun_tower");
    game.Tap("btnPause");
    game.TapAt({400, 400});
    EXPECT_FALSE(game.Battle().isPause.Get());
    EXPECT_EQ(lesson.stepsEnded, 0);

    game.TapAt(pointer.Result());
    game.Step(5);
    EXPECT_EQ(lesson.stepsEnded, 1);
    EXPECT_EQ(TowerManager::instance->lTurret.at(0)->objectType, ObjectType::cannon_tower);
}

/// One parameter of each event of that name that analytics have heard of since the last call.
std::vector<std::string> Reported(const Driver& game, std::string_view event, const char* parameter) {
    std::vector<std::string> values;
    // The whole analytics journal is taken, so events with other names are used up by this call as
    // well.
    for (const Json& entry : TakeJournal(game, "analytics")) {
        // Dumping keeps the JSON quotes around a string, which is why the expected values carry
        // quotes of their own.
        if (entry["event"] == event) values.push_back(entry["parameters"][parameter].dump());
    }
    return values;
}

std::vector<std::string> FunnelSteps(const Driver& game) {
    return Reported(game, "funnel", "funnel_step");
}

TEST(TilePopups, TheFirstTurretsUpgradeAndAbilitiesAreStepsOfTheFunnelAndEachItemUseIsHeard) {
    EquippedBattle game;
    Pause(game);
    game.Battle().SetCurrency(10'000);
    const MapData& map = *MapController::instance->mapData;
    std::vector<Vec2i> grounds;
    for (int row = 3; row <= 7; ++row) {
        for (int column = 4; column <= 9; ++column) {
            if (map.FamilyAt({column, row}) == TileCode::GROUND) grounds.push_back({column, row});
        }
    }
    ASSERT_GE(grounds.size(), 4u);
    // Throws away what starting the battle has reported, so the next call returns only the steps
    // caused by building.
    FunnelSteps(game);
    for (const Vec2i cell : std::span(grounds).first(4)) {
        game.TapCell(cell);
        game.Tap("build_machine_gun_tower");
        game.Wait(0.5);
    }
    // Four turrets are built but only three steps come back, as the fourth is no longer part of
    // the funnel. In the same way, the two upgrades below report one step.
    EXPECT_THAT(FunnelSteps(game),
                testing::ElementsAre(R"("First_Turret")", R"("First_Turret2")", R"("First_Turret3")"));

    for (const Vec2i cell : std::span(grounds).first(2)) {
        game.TapCell(cell);
        game.Tap("btnUpgrade");
        game.Wait(0.5);
    }
    for (const AbilityIndex ability : {AbilityIndex::teleport, AbilityIndex::mine}) {
        // Ends any running cooldown, so that each ability can be placed at once.
        AbilityManager::instance->FinishCooldown(ability);
        game.TapCell(road);
        game.Tap("place_" + std::string(EnumName(ability)));
        game.Wait(0.5);
    }
    EXPECT_THAT(FunnelSteps(game),
                testing::ElementsAre(R"("First_Turret_Upgrade")", R"("First_Wormhole")", R"("First_Bomb")"));

    game.ClearFirstStages();
    game.TapCell(road);
    game.Tap("place_gas");
    game.Wait(0.5);
    // The journal was emptied after the earlier abilities, so the single -1 belongs to the gas
    // just used.
    EXPECT_THAT(Reported(game, "resource", "resource_delta"), testing::ElementsAre(R"("-1")"));
}

}  // namespace
}  // namespace redoubt
