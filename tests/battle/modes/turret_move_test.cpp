/*
 * Moves turrets with the move_turret ability and checks where they end up, which cells count as
 * free and whether the battle stays paused. A move takes two taps, one on the turret and one on
 * the target cell. When the ability has a duration, the turret later returns to the cell where its
 * latest move began. The tests step in during that time with further moves, building and selling.
 */
#include <gmock/gmock.h>

#include "battle/field/map_controller.h"
#include "battle/turrets/tower_manager.h"
#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "player/controllers/ability_controller.h"
#include "support/game/battle_game.h"

namespace redoubt {
namespace {

constexpr Vec2i west{6, 2}, middle{8, 2}, east{10, 2}, south{7, 4};

struct TurretMoves : testing::Test {
    // Nine moves are in stock, more than any test here spends.
    TurretMoves() { AbilityController::SetAbility(AbilityIndex::move_turret, 9); }

    void PickUp(Vec2i cell) {
        battle.SetAbilitySelect(AbilityIndex::move_turret);
        game.TapCell(cell);
    }

    void Move(Vec2i from, Vec2i to) {
        PickUp(from);
        game.TapCell(to);
        game.Wait(0.3);
    }

    // Gives moves a duration in seconds, after which the turret goes back. It must be called
    // before the move that it is meant to affect.
    static void MakeMovesLast(float seconds) {
        for (auto& row : ConfigManager::GetConfig<AbilityConfig>().listConfigItems) {
            if (row.index == ObjectIndex::move_turret) row.activity_time_init = seconds;
        }
    }

    static Vec2 Middle(Vec2i cell) { return MapController::instance->mapData->ArrToWorldPos(cell); }
    static bool IsFree(Vec2i cell) {
        // A free cell must be listed exactly once, so a cell entered twice by mistake does not
        // pass as free.
        return std::ranges::count(MapController::instance->posEmptyGround, Middle(cell)) == 1;
    }

    BattleGame game;
    GamePlayManager& battle = BattleGame::Battle();
    TowerObject& turret = game.PlaceTurret(west);
};

TEST_F(TurretMoves, AMovePausesUntilItIsMadeAndSpendsOneItem) {
    PickUp(west);
    EXPECT_TRUE(battle.isPause.Get());
    game.TapCell(middle);
    // Without a call to MakeMovesLast the move is permanent: after 8 seconds the turret is still
    // on its new cell.
    game.Wait(8);
    EXPECT_FALSE(battle.isPause.Get());
    EXPECT_EQ(turret.Position(), Middle(middle));
    EXPECT_TRUE(IsFree(west) && !IsFree(middle));
    EXPECT_EQ(AbilityController::GetCount(AbilityIndex::move_turret)->Get(), 8);

    // A battle that was already paused before the move must stay paused after it.
    battle.isPause.Set(true);
    Move(middle, east);
    EXPECT_TRUE(battle.isPause.Get());
}

TEST_F(TurretMoves, NeitherASecondPickNorGivingUpLeavesTheBattlePaused) {
    const TowerObject& second = game.PlaceTurret(east);
    PickUp(west);
    // Tapping another turret replaces the pick, so the turret from east is the one that goes to
    // middle.
    game.TapCell(east);
    game.TapCell(middle);
    EXPECT_FALSE(battle.isPause.Get());
    EXPECT_EQ(second.posArray, middle);
    EXPECT_EQ(turret.posArray, west);

    PickUp(west);
    // Selecting the ability again while a turret is picked up gives the move up.
    battle.SetAbilitySelect(AbilityIndex::move_turret);
    EXPECT_FALSE(battle.isPause.Get() || battle.IsTowerObjMove());
}

TEST_F(TurretMoves, OnlyTheLatestTimedMoveGoesBackToWhereItStarted) {
    MakeMovesLast(3);
    const TowerObject& second = game.PlaceTurret(east);
    Move(west, middle);
    Move(east, south);
    // Moves the first turret a second time. It will return to middle, where this move began, and
    // not to west; the second turret is no longer the latest and stays at south.
    Move(middle, {7, 2});
    // A cell to which a turret will return is not reserved; it counts as free in the meantime.
    EXPECT_TRUE(IsFree(west) && IsFree(east) && IsFree(middle));
    game.Wait(4);
    EXPECT_EQ(turret.Position(), Middle(middle));
    EXPECT_EQ(second.Position(), Middle(south));
    EXPECT_TRUE(IsFree(west) && IsFree(east) && IsFree({7, 2}) && !IsFree(middle) && !battle.isMoveOldPos());
}

TEST_F(TurretMoves, TurretsWaitingToGoBackStayChosenAndOnlyTheyGoBack) {
    MakeMovesLast(3);
    Move(west, middle);
    EXPECT_TRUE(battle.IsSameTowerObjMove(middle));

    // No turret is picked here: the one waiting to go back is still chosen, so a single tap moves
    // it on to east.
    battle.SetAbilitySelect(AbilityIndex::move_turret);
    game.TapCell(east);
    game.Wait(0.3);
    EXPECT_EQ(turret.posArray, east);
    EXPECT_TRUE(IsFree(middle) && !IsFree(east));

    const TowerObject& picked = game.PlaceTurret(south);
    // Picking up another turret and giving up must not put that turret among those that go back.
    PickUp(south);
    battle.SetAbilitySelect(AbilityIndex::move_turret);
    EXPECT_FALSE(battle.isPause.Get());
    game.Wait(4);
    EXPECT_EQ(turret.posArray, middle);
    EXPECT_EQ(picked.posArray, south);
    EXPECT_FALSE(battle.IsTowerObjMove() || battle.isMoveOldPos());
}

TEST_F(TurretMoves, NothingGoesBackToACellBuiltOnMeanwhileNorOnceItIsSold) {
    MakeMovesLast(3);
    Move(west, middle);
    // The old cell is taken before the time is up, so the return is dropped and the moved turret
    // stays at middle.
    const TowerObject& builder = game.PlaceTurret(west);
    game.Wait(4);
    EXPECT_EQ(turret.posArray, middle);
    EXPECT_EQ(builder.posArray, west);
    EXPECT_FALSE(battle.isMoveOldPos());

    Move(middle, south);
    // Sold while its return is pending: no turret may reappear at middle, and both cells must be
    // free.
    turret.DestroyTurret();
    game.Wait(4);
    EXPECT_THAT(TowerManager::instance->GetTurrets(middle), testing::IsEmpty());
    EXPECT_TRUE(IsFree(middle) && IsFree(south));
}

TEST_F(TurretMoves, NothingIsBuiltOnACellToWhichATurretHasJustComeBack) {
    MakeMovesLast(2);
    Move(west, middle);
    // Opens the building menu on west while it is free. The turret returns after 2 seconds, with
    // the menu still open.
    game.TapCell(west);
    game.Wait(3);
    const std::int64_t currency = battle.currency.Get();
    game.Tap("build_machine_gun_tower");
    game.UntilGone("options");
    EXPECT_THAT(TowerManager::instance->GetTurrets(west), testing::SizeIs(1));
    // The refused building must not cost anything either.
    EXPECT_EQ(battle.currency.Get(), currency);
}

TEST_F(TurretMoves, TheAbilitySaysWhatTheMapLacks) {
    // Emptying the list stands for a map without room, while the turret is still there to be
    // moved.
    MapController::instance->posEmptyGround.clear();
    battle.SetAbilitySelect(AbilityIndex::move_turret);
    game.Expect("no free ground");
    turret.DestroyTurret();
    battle.SetAbilitySelect(AbilityIndex::move_turret);
    game.Expect("Build a turret first");
    // After the refusal the ability must not stay selected, or the next tap would be taken as part
    // of a move.
    EXPECT_TRUE(battle.IsAbilityNone());
}

}  // namespace
}  // namespace redoubt
