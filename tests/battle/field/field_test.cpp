/*
 * These tests play the sixth stage through its screen: they tap cells, wait, and look at popups,
 * marks and map objects. Taps lead to a popup, a spent ability or a refusal mark, depending on the
 * cell and on what is selected. Other tests set the battle's observable state directly and watch
 * airways, the base light and the camera follow it. Several of them pause the battle to separate
 * effects that stop with it from those that run on.
 */
#include <gmock/gmock.h>

#include "battle/abilities/ability_manager.h"
#include "battle/field/aircraft_path.h"
#include "battle/field/landing_zone_manager.h"
#include "battle/field/main_base_signal.h"
#include "battle/field/map_controller.h"
#include "battle/field/marks.h"
#include "battle/field/other_object_manager.h"
#include "battle/field/route_debug_view.h"
#include "config/config_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "player/controllers/ability_controller.h"
#include "support/game/battle_game.h"
#include "support/game/journals.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

// The sixth stage has a landing zone and two airways.
constexpr Vec2i ground{10, 4}, road{8, 4}, scenery{7, 1}, onAirway{6, 5}, landingZone{12, 2};

struct Field : testing::Test {
    static Vec2 Middle(Vec2i cell) { return MapController::instance->mapData->ArrToWorldPos(cell); }

    // The result is dereferenced unchecked, so the scene must contain an object of this type.
    template <class T>
    static T& First() {
        return *Scenes::Active().GetInChildren<T>();
    }

    // Members are built in the order of declaration, so the game has to come first: the two
    // references below are taken from the battle it starts.
    BattleGame game{GameModeType::normal, 6};
    GamePlayManager& battle = BattleGame::Battle();
    OtherObjectManager& marks = *OtherObjectManager::instance;
};

TEST_F(Field, ATapOffersWhatCanBeDoneThereAndADragNothing) {
    // Six pixels of movement are enough to make this a drag and not a tap.
    game.Drag(ScreenPointOfCell(ground), ScreenPointOfCell(ground) + Vec2{6, 0});
    EXPECT_FALSE(game.IsShown("PopupPlaceTurret"));

    game.PlaceTurret({9, 4});
    for (auto [cell, popup] :
         {std::pair{ground, "PopupPlaceTurret"}, {road, "PopupPlaceAbility"}, {{9, 4}, "PopupPlaceUpgrade"}}) {
        game.TapCell(cell);
        game.Until(popup, 1);
        // A tap outside closes the popup, so that each round starts without one.
        game.TapAt(ScreenPointOfCell({17, 7}));
        game.UntilGone(popup, 1);
    }
}

TEST_F(Field, TapsAreIgnoredWhileTheTutorialWaitsForItsNextStep) {
    // A stub that reports a gameplay tutorial in progress, connected in place of the real
    // tutorial.
    struct Waiting : TutorialPort {
        bool isProgressTutorial() const override { return true; }
        bool IsTutorialForGameplay() const override { return true; }
    };
    Port<TutorialPort>::Connect<Waiting>();
    game.TapCell(ground);
    EXPECT_FALSE(game.IsShown("PopupPlaceTurret"));
}

TEST_F(Field, ASelectedAbilityMarksItsTargetsAndATapElsewhereDropsItUnspent) {
    // With exactly one in stock, the second selection below works only if the first was dropped
    // unspent.
    AbilityController::SetAbility(AbilityIndex::barricade, 1);
    battle.SetAbilitySelect(AbilityIndex::barricade);
    // A barricade goes on the road, so each path cell gets one mark.
    EXPECT_EQ(marks.itemSelects.size(), MapController::instance->posPaths.size());
    game.TapCell({17, 3});
    EXPECT_TRUE(battle.IsAbilityNone() && marks.itemSelects.empty());

    battle.SetAbilitySelect(AbilityIndex::barricade);
    game.TapCell(road);
    EXPECT_EQ(AbilityManager::instance->abilitysOnMap.at(0)->Position(), Middle(road));
    EXPECT_EQ(AbilityController::GetCount(AbilityIndex::barricade)->Get(), 0);
}

TEST_F(Field, ThePickedUpTurretsMarkGoesBackToThePoolButStaysListedUntilAllAreCleared) {
    marks.SpawnItemSelectPaths();
    marks.SpawnItemSelectMove(Middle(ground));
    // The reference is held so that the mark can still be checked after it was hidden and, later,
    // dropped from the list.
    const Ref<Hightlight> moveMark = marks.itemSelects.back();
    marks.DespawnHighlightTurretSelect();
    EXPECT_FALSE(moveMark->GetNode().IsActive());
    // The hidden mark still counts, hence the one beyond the path cells.
    EXPECT_EQ(marks.itemSelects.size(), MapController::instance->posPaths.size() + 1);

    marks.DespawnAllItemSelect();
    EXPECT_THAT(marks.itemSelects, testing::IsEmpty());
    EXPECT_FALSE(moveMark->GetNode().IsActive());
    for (const Hightlight* mark : Scenes::Active().GetAllInChildren<Hightlight>())
        EXPECT_FALSE(mark->GetNode().IsActive());
}

TEST_F(Field, TheOneXMarkMovesToEachRefusalAndFadesEvenInAPause) {
    game.TapCell(scenery);
    game.Wait(1);
    battle.isEnableAirRx.Set(true);
    battle.isPause.Set(true);
    game.TapCell({11, 4});
    EXPECT_EQ(marks.xIcon->GetNode().Position(), Middle({11, 4}));
    EXPECT_EQ(Scenes::Active().GetAllInChildren<Xicon>().size(), 1U);

    // This refers to the mark's own colour, so it follows the fade and mustn't be read once the
    // mark is gone.
    const Color& color = marks.xIcon->GetNode().Require<SpriteRenderer>().color;
    game.Wait(1.8);
    EXPECT_EQ(color.a, 1);
    game.Wait(1.2);
    EXPECT_NEAR(color.a, 0.5, 0.1);
    game.Wait(1.2);
    EXPECT_FALSE(marks.xIcon);
}

// Targeting the air raises the line's opacity from 0.2 over a short time. A pause stops its
// scrolling, but a tap on it still opens the ability popup and doesn't select an obstacle.
TEST_F(Field, AnAirwayBrightensAndTakesTapsOnlyWhileTheAirIsTargeted) {
    const LineRenderer& line = First<AircraftPath>().GetNode().Require<LineRenderer>();
    EXPECT_FLOAT_EQ(line.color.a, 0.2F);
    battle.isEnableAirRx.Set(true);
    game.Wait(0.4);
    EXPECT_GT(line.color.a, 0.5F);

    battle.isPause.Set(true);
    game.Step();
    const float scroll = line.scroll;
    game.TapCell(onAirway);
    game.Until("PopupPlaceAbility", 1);
    EXPECT_EQ(line.scroll, scroll);
    EXPECT_FALSE(battle.IsObstacleSelected());
}

TEST_F(Field, AnAirwaysFramesTurnAlsoInAPauseAndASwitchTakesTheOtherSetFromItsNextTurn) {
    const LineRenderer& line = First<AircraftPath>().GetNode().Require<LineRenderer>();
    battle.isPause.Set(true);
    // A copy of the key, to compare with after the line has moved on to another frame.
    const std::string dim(line.sprite.Key());
    game.Until([&] { return line.sprite.Key() != dim; }, "a dim frame to follow another", 0.2);

    battle.isEnableAirRx.Set(true);
    // The switch doesn't replace the frame at once: the dim one stays until its turn ends, and
    // then the bright set begins with its frame 1.
    EXPECT_TRUE(line.sprite.Key().starts_with("battle/mark/airway_off_")) << line.sprite.Key();
    game.Until([&] { return line.sprite.Key().starts_with("battle/mark/airway_on_"); }, "a bright frame", 0.2);
    EXPECT_EQ(line.sprite.Key(), "battle/mark/airway_on_1");
}

TEST_F(Field, ALandingZoneLeadsItsTroopsToTheBase) {
    battle.StartStage();
    EXPECT_EQ(LandingZoneManager::instance->GetNode().ChildCount(), 2);
    EXPECT_EQ(LandingZoneManager::instance->GetLandingZone(Middle(ground)), nullptr);

    const LandingZoneObject& zone = *LandingZoneManager::instance->GetLandingZone(Middle(landingZone));
    // The centre is the midpoint between cells (11, 1) and (12, 2), so the zone covers two by two
    // cells.
    EXPECT_EQ(zone.posCenter, (Middle({11, 1}) + Middle(landingZone)) / 2);
    EXPECT_EQ(zone.GetPath(5).front().position, Middle({11, 2}));
    EXPECT_EQ(zone.GetPath(5).back().position, Middle({17, 4}));
    // A zone that was never set up has no path to give, and says so by throwing.
    EXPECT_THROW(LandingZoneObject().GetPath(0), std::runtime_error);
}

TEST_F(Field, TheBaseBlinksInTheColourOfItsStars) {
    const SpriteRenderer& light = First<MainBaseSignalObject>().GetNode().Require<SpriteRenderer>();
    game.Until([&] { return !light.sprite.Key().ends_with("off"); }, "the light to come on", 0.6);
    // Pausing while the light is on holds it there. The wait is longer than the 0.6 seconds
    // allowed above, so a blink that ran on would be noticed.
    battle.isPause.Set(true);
    game.Wait(0.7);
    // The last character of the sprite's key is the star count: 10 health gives three, 9 down to 5
    // gives two, and 4 gives one.
    for (auto [hp, stars] : {std::pair{10, '3'}, {9, '2'}, {5, '2'}, {4, '1'}}) {
        battle.hpMainBase.Set(hp);
        EXPECT_EQ(light.sprite.Key().back(), stars) << hp;
    }
}

TEST_F(Field, TheViewStaysWithinTheMapWhenTheScreenChangesShape) {
    // A much wider screen must not widen the view beyond the map, so after a short wait both
    // widths agree.
    Screen::Resize({2400, 1000});
    game.Wait(0.6);
    EXPECT_NEAR(Camera::Main()->ViewRect().Width(), MapController::instance->mapData->viewport().Width(), 0.01);
}

TEST_F(Field, AFaultyLayoutIsReported) {
    TileGrid& grid = ConfigManager::GetMapLayoutConfig(GameModeType::normal).GetMap(6).data;
    // Overwriting this block with ground removes the base from the layout, which has to happen
    // before the stage starts. The grid is addressed by row first, so y comes before x.
    for (Vec2i cell : CellBlock::At({16, 2}, {3, 3}).Cells()) grid.At(cell.y, cell.x) = TileCode::GROUND;
    // Earlier reports are taken out here, so that the count below covers this failure alone.
    TakeJournal(game, "crash_reports");
    EXPECT_THROW(battle.StartStage(), std::runtime_error);
    const std::vector<Json> crashes = TakeJournal(game, "crash_reports");
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_EQ(crashes[0]["keys"]["type_custome"], "create map");
    EXPECT_EQ(crashes[0]["log"], "map layout dont have a townhall");
}

TEST_F(Field, TheDebugViewTracesTheChosenRoute) {
    RouteDebugView& view = First<RouteDebugView>();
    // The stage has two airways, so 9 chooses none and the second line must stay empty, while the
    // first still traces the ground route.
    view.gizmosSelectingAircraftPath = 9;
    view.SetActive(true);
    game.Step(2);
    const auto lines = view.GetNode().GetAllInChildren<LineRenderer>();
    EXPECT_EQ(lines[0]->points.size(), MapController::instance->GetPath(1, 0).size());
    EXPECT_THAT(lines[1]->points, testing::IsEmpty());
}

}  // namespace
}  // namespace redoubt
