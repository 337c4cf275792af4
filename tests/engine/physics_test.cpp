/*
 * Checks trigger contacts and ray casts by placing circles in the active scene, running frames and
 * counting what the Zone components heard. Contacts are found during fixed steps, so a move or new
 * radius shows after the next frame, whereas disabling a side reports the exit at once. Much of
 * the rest concerns handlers that disable or destroy colliders in the middle of a step. There the
 * counts must still balance, with no exit for an enter that was never heard.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

namespace redoubt {
namespace {

// Records contacts as a running balance: a missed exit leaves `inside` too high, and an exit
// without its enter makes it negative.
struct Zone : Component {
    void OnTriggerEnter(Collider& other) override {
        ++inside;
        // Runs after the counting, so a handler that triggers an exit at once finds its own enter
        // already included.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider&) override { --inside; }
    void OnTriggerStay(Collider&) override { ++stays; }

    int inside = 0;
    int stays = 0;
    std::function<void(Collider&)> onEnter;
};

class Triggers : public testing::Test {
protected:
    static CircleCollider& Circle(Vec2 at, float radius, int layer = 0) {
        Node& node = Scenes::Active().AddChild();
        node.SetPosition(at);
        node.layer = layer;
        return node.Add<CircleCollider>(radius);
    }
    int Inside() {
        // Slightly more than one fixed step, so that rounding cannot leave the frame without a
        // step.
        engine.RunFrame(0.021);
        return zone.inside;
    }

    // Must be declared first: the members below put nodes into the scene while they are
    // initialised.
    Engine engine;
    CircleCollider& range = Circle({0, 0}, 2);
    Zone& zone = range.GetNode().Add<Zone>();
};

TEST_F(Triggers, FollowMovesAndRadiiAndExitAtOnceWhenDisabled) {
    // The centres are 3 apart and the radii add up to 2.5, so there is no contact until the range
    // grows to 3 and the sum to 3.5.
    CircleCollider& unit = Circle({3, 0}, 0.5f);
    EXPECT_EQ(Inside(), 0);
    range.SetRadius(3);
    EXPECT_EQ(Inside(), 1);
    unit.GetNode().SetPosition({0, 9});
    EXPECT_EQ(Inside(), 0);
    unit.GetNode().SetPosition({0, 1});
    EXPECT_EQ(Inside(), 1);
    unit.SetActive(false);
    // Reads the count without running a frame, since the exit must already have arrived.
    EXPECT_EQ(zone.inside, 0);
    unit.SetActive(true);
    EXPECT_EQ(Inside(), 1);
    unit.GetNode().Destroy();
    EXPECT_EQ(Inside(), 0);
}

TEST_F(Triggers, BothSidesHearTheExitWhicheverSideGoes) {
    const std::vector<std::pair<const char*, std::function<void(Collider & zoneSide, Collider & unitSide)>>> ways{
        {"unit disabled", [](Collider&, Collider& unit) { unit.SetEnabled(false); }},
        {"unit hidden", [](Collider&, Collider& unit) { unit.GetNode().SetActive(false); }},
        {"zone disabled", [](Collider& zone, Collider&) { zone.SetEnabled(false); }},
        {"zone hidden", [](Collider& zone, Collider&) { zone.GetNode().SetActive(false); }},
    };
    for (const auto& [way, part] : ways) {
        CircleCollider& unit = Circle({1, 0}, 0.5f);
        Zone& unitZone = unit.GetNode().Add<Zone>();
        EXPECT_EQ(Inside(), 1) << way;
        EXPECT_EQ(unitZone.inside, 1) << way;
        part(range, unit);
        EXPECT_EQ(zone.inside, 0) << way;
        EXPECT_EQ(unitZone.inside, 0) << way;
        // Removes this round's unit and restores whichever part of the range was switched off, so
        // the next way starts from the same state.
        unit.GetNode().Destroy();
        range.SetEnabled(true);
        range.GetNode().SetActive(true);
    }
    CircleCollider& unit = Circle({1, 0}, 0.5f);
    const Zone& unitZone = unit.GetNode().Add<Zone>();
    EXPECT_EQ(Inside(), 1);
    // Kept out of the table because a destroyed range could not be restored for another round.
    // This exit is checked after a frame.
    range.GetNode().Destroy();
    engine.RunFrame(0.021);
    EXPECT_EQ(unitZone.inside, 0);
}

TEST_F(Triggers, StaysComeEachFixedStepToBothSidesWhoseLayersAdmitEachOther) {
    CircleCollider& unit = Circle({1, 0}, 0.5f, 4);
    Zone& unitZone = unit.GetNode().Add<Zone>();
    CircleCollider& shunned = Circle({-1, 0}, 0.5f, 5);
    const Zone& shunnedZone = shunned.GetNode().Add<Zone>();
    // Refusal by one side is enough: the circle on layer 5 has not excluded the range, yet neither
    // hears of the other.
    range.touchesLayers = ~MaskOf(5);
    engine.RunFrame(0.061);
    EXPECT_EQ(zone.inside, 1);
    // 0.061 seconds hold three fixed steps.
    EXPECT_EQ(zone.stays, 3);
    EXPECT_EQ(unitZone.stays, 3);
    EXPECT_EQ(shunnedZone.inside + shunnedZone.stays, 0);

    // Disabling the listener leaves its collider in place, so the other side goes on counting.
    unitZone.SetEnabled(false);
    engine.RunFrame(0.021);
    EXPECT_EQ(zone.stays, 4);
    EXPECT_EQ(unitZone.stays, 3);
}

TEST_F(Triggers, AHandlerMayRemoveWhatIsAboutToEnter) {
    const std::array<Ref<Collider>, 2> units{Circle({1, 0}, 0.1f), Circle({-1, 0}, 0.1f)};
    int enters = 0;
    zone.onEnter = [&](Collider&) {
        ++enters;
        // Both units overlap the range in the same step. The first enter removes them both, so the
        // second must be dropped and the first balanced by an exit.
        for (const auto& unit : units) {
            unit->SetActive(false);
            unit->GetNode().Destroy();
        }
    };
    EXPECT_EQ(Inside(), 0);
    EXPECT_EQ(enters, 1);
}

TEST_F(Triggers, WhatAHandlerDestroysMeetsNothingMore) {
    const std::array<Ref<Collider>, 2> units{Circle({1, 0}, 0.1f), Circle({-1, 0}, 0.1f)};
    // The handler destroys the zone itself, so from here on the results are read through Refs,
    // which turn empty with their target, and never through `zone`.
    const Ref<Node> zoneNode = range.GetNode();
    int enters = 0;
    zone.onEnter = [&](Collider& other) {
        ++enters;
        other.GetNode().Destroy();
        zoneNode->Destroy();
    };
    for (int frame = 0; frame < 3; ++frame) engine.RunFrame(0.021);
    EXPECT_EQ(enters, 1);
    EXPECT_FALSE(zoneNode);
    // One unit is gone and the other survives, because no second enter was delivered.
    EXPECT_EQ(std::ranges::count(units, false, [](const auto& unit) { return static_cast<bool>(unit); }), 1);
}

TEST_F(Triggers, NobodyHearsTheExitOfAnEnterThatAHandlerCutShort) {
    CircleCollider& unit = Circle({1, 0}, 0.1f);
    const std::array listeners{&zone, &range.GetNode().Add<Zone>(), &unit.GetNode().Add<Zone>()};
    // Whichever listener is told first disables the unit. Those not yet told must hear neither
    // enter nor exit, or their count would end at -1.
    for (Zone* listener : listeners) listener->onEnter = [&](Collider&) { unit.SetEnabled(false); };
    Inside();
    EXPECT_FALSE(unit.IsEnabled());
    for (const Zone* listener : listeners) EXPECT_EQ(listener->inside, 0);
}

TEST_F(Triggers, ARayMeetsItsLayersNearestFirstAlsoAroundItsStart) {
    const CircleCollider& far = Circle({8, 0}, 1, 3);
    const CircleCollider& around = Circle({0.5f, 0}, 1, 3);
    // The next three must be missed: one lies beside the ray, one beyond its length and one on a
    // layer outside the mask.
    Circle({4, 3}, 1, 3);
    Circle({30, 0}, 1, 3);
    Circle({0, 0}, 1, 4);
    Node& diamond = Scenes::Active().AddChild();
    diamond.SetPosition({5, 0});
    diamond.SetRotation(45);
    diamond.layer = 3;
    const BoxCollider& box = diamond.Add<BoxCollider>(Vec2{1, 1});

    // The direction has length 2 on purpose; distances must come out in world units, so the far
    // circle is met at 8 - 1 = 7.
    const std::vector<RaycastHit> hits = RaycastAll({0, 0}, {2, 0}, 10, MaskOf(3));
    ASSERT_EQ(hits.size(), 3);
    EXPECT_EQ(hits[0].collider.Get(), &around);
    // The ray starts inside this circle, which counts as a hit at distance zero.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].collider.Get(), &box);
    // Turned by 45 degrees, the unit square points a corner at the ray, half a diagonal before its
    // centre.
    EXPECT_NEAR(hits[1].distance, 5 - std::sqrt(0.5f), 1e-3);
    EXPECT_EQ(hits[2].collider.Get(), &far);
    EXPECT_NEAR(hits[2].distance, 7, 1e-4);
}

}  // namespace
}  // namespace redoubt
