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
    for (auto [chosen, other] :
         {Case{{2, 5, 90}, {1, 6, 10}}, {{1, 12.34f, 90}, {2, 12.26f, 10}}, {{1, 7, 10}, {-1, 7, 11}}}) {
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

TEST(AffectZone, HoldsEntriesUntilItHasARadiusAndForgetsThoseThatLeaveMeanwhile) {
    Arena arena;
    AffectZone& zone = AddZone();
    int entries = 0, exits = 0;
    zone.AddCallbackEnterTriger([&](Collider&) { ++entries; });
    zone.AddCallbackExitTrigger([&](Collider&) { ++exits; });
    EnemyObject& stays = arena.Stander(ObjectIndex::jeep, {});
    EnemyObject& leaves = arena.Stander(ObjectIndex::jeep, {});
    arena.Step(3);
    leaves.DespawnEmeny(1);
    EXPECT_EQ(entries, 0);

    zone.SetRadius(1);
    arena.Step(3);
    EXPECT_EQ(zone.GetEnemies(), AffectZone::Enemies{&stays});
    zone.GetNode().Destroy();
    arena.Step();
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace redoubt
