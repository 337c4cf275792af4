/*
 * Pins down how an AffectZone chooses its target and keeps its list of enemies. The zones lie on
 * new nodes of the active scene, and the arena is stepped a few frames after units or a radius are
 * set, so that contacts are found before the zone is asked.
 */
#include "battle/combat/affect_zone.h"

#include <gtest/gtest.h>

#include "battle/combat/layers.h"
#include "engine/scene/scenes.h"
#include "support/game/arena.h"

namespace redoubt {
namespace {

AffectZone& AddZone() {
    return AffectZone::AddTo(Scenes::Active().AddChild(), LayerObject::LayerEnemies);
}

TEST(AffectZone, TargetsTheEnemyClosestToTheBaseThenTheNearestThenTheWeakest) {
    struct Unit {
        float x, routeLeft;
        double hp;
    };
    struct Case {
        Unit chosen, other;
    };
    Arena arena;
    AffectZone& zone = AddZone();
    zone.SetRadius(3);
    // First, 5 left beats 6 although that unit is farther and stronger. Next, 12.34 and 12.26 must
    // count as equal, so the distance of 1 beats 2. Last, route and distance tie, and 10 hit
    // points beat 11.
    for (auto [chosen, other] :
         {Case{{2, 5, 90}, {1, 6, 10}}, {{1, 12.34f, 90}, {2, 12.26f, 10}}, {{1, 7, 10}, {-1, 7, 11}}}) {
        // The unit that should lose is placed first, so the order of arrival cannot explain the
        // choice.
        EnemyObject& second = arena.Stander(ObjectIndex::jeep, {other.x, 0}, other.hp, other.routeLeft);
        EnemyObject& first = arena.Stander(ObjectIndex::jeep, {chosen.x, 0}, chosen.hp, chosen.routeLeft);
        arena.Step(3);
        EXPECT_EQ(zone.GetAtttackEnemyTarget(), &first);
        first.BeAttack(100, false);
        EXPECT_EQ(zone.GetAtttackEnemyTarget(), &second);
        second.BeAttack(100, false);
        EXPECT_EQ(zone.GetAtttackEnemyTarget(), nullptr);
    }
}

TEST(AffectZone, TheFirstStepOfTheChoiceTakesThoseThatCannotBeAttackedOffTheList) {
    Arena arena;
    AffectZone& zone = AddZone();
    zone.SetRadius(3);
    EnemyObject& dead = arena.Stander(ObjectIndex::jeep, {}, 10, 2);
    EnemyObject& alive = arena.Stander(ObjectIndex::jeep, {1, 0}, 10, 8);
    arena.Step(3);
    dead.SetHp(0);
    // The call works on the zone's own list, so the dead unit is gone from GetEnemies afterwards
    // too.
    EXPECT_EQ(zone.GetAllEnemyMinRangeWithDes(zone.GetEnemies()), AffectZone::Enemies{&alive});
    EXPECT_EQ(zone.GetEnemies(), AffectZone::Enemies{&alive});
}

TEST(AffectZone, HoldsEntriesUntilItHasARadiusAndReportsEveryExit) {
    Arena arena;
    AffectZone& zone = AddZone();
    int exits = 0;
    std::vector<bool> listedOnEntry;
    zone.AddCallbackEnterTriger([&](Collider& other) {
        listedOnEntry.push_back(std::ranges::count(zone.GetEnemies(), EnemyObject::Of(other)));
    });
    zone.AddCallbackExitTrigger([&](Collider&) { ++exits; });
    EnemyObject& stays = arena.Stander(ObjectIndex::jeep, {});
    EnemyObject& leaves = arena.Stander(ObjectIndex::jeep, {});
    arena.Step(3);
    // This exit is reported although the entry was still held back.
    leaves.DespawnEmeny(1);
    arena.Step();
    EXPECT_TRUE(listedOnEntry.empty());
    EXPECT_EQ(exits, 1);

    zone.SetRadius(1);
    arena.Step(3);
    EXPECT_EQ(zone.GetEnemies(), AffectZone::Enemies{&stays});
    // The callback runs before the enemy joins the list, so it must not look for it there.
    EXPECT_EQ(listedOnEntry, std::vector<bool>{false});
    // Destroying the zone reports an exit for the enemy still inside.
    zone.GetNode().Destroy();
    arena.Step();
    EXPECT_EQ(exits, 2);
}

}  // namespace
}  // namespace redoubt
