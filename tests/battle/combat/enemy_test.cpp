/*
 * Follows enemies from spawning to death, arrival or departure, and checks the counters that
 * decide when a wave ends. Most tests place units by hand with Stander or Walker, while the
 * spawner tests pass an EnemyGroup to the EnemyManager and watch the clock. The helpers read the
 * manager's lists, the shown effects and the error log. Enemies that are killed, arrive, fly off
 * or are despawned by the manager add to the same death count. The last test covers the config
 * objects in which effects and traces are authored per kind.
 */
#include <gmock/gmock.h>

#include "battle/effects/explosion_manager.h"
#include "battle/effects/explosion_object.h"
#include "battle/effects/trace_manager.h"
#include "battle/enemies/enemy_kinds.h"
#include "battle/enemies/enemy_templates.h"
#include "battle/field/landing_zone_manager.h"
#include "battle/field/map_controller.h"
#include "config/config_manager.h"
#include "config/developer_switches.h"
#include "config/tables/enemy_config.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "player/controllers/setting_controller.h"
#include "support/game/arena.h"

namespace redoubt {
namespace {

using enum ObjectIndex;
using testing::ElementsAre;
using testing::HasSubstr;

const EnemyConfigItem& RowOf(ObjectIndex kind) {
    return *ConfigManager::GetConfig<EnemyConfig>().GetObj(kind);
}

int Deaths() {
    return Arena::Enemies().amountDieEnemy.Get();
}

std::size_t InPlay() {
    return Arena::Enemies().enemyObjects.size();
}

Color TintOf(const EnemyObject& enemy) {
    return enemy.spriteRenderers.front()->color;
}

// Counts only parts that are active and enabled, so effects that stay hidden below the manager do
// not matter.
template <class Part>
auto ShownBelow(const Component& manager) {
    return std::ranges::count_if(manager.GetNode().GetAllInChildren<Part>(), &Part::IsActiveAndEnabled);
}

// The listener shares ownership of the list, so the list stays valid even if the listener outlives
// the test. Lines logged before the call are not in it.
std::shared_ptr<std::vector<std::string>> RecordErrorLines() {
    const auto lines = std::make_shared<std::vector<std::string>>();
    Log::Listen([lines](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) lines->emplace_back(line);
    });
    return lines;
}

TEST(Enemies, EveryKindPaysAndCountsOnceAsItDiesAndItsWreckClears) {
    Arena arena;
    const auto errors = RecordErrorLines();
    // Routes end on a landing zone because the carriers among the kinds report an error if theirs
    // does not.
    const Vec2 zone = LandingZoneManager::instance->landingZoneObjects.front().posCenter;
    const auto kinds = ConfigManager::GetConfig<EnemyConfig>().GetAllEnemy();
    // The loop counts one death per kind, so this number must agree with the deaths expected below
    // it.
    ASSERT_EQ(kinds.size(), 19);
    for (ObjectIndex kind : kinds) {
        const std::int64_t before = arena.Battle().currency.Get();
        EnemyObject& enemy = arena.Walker(kind, {zone + Vec2{9, 0}, zone}, 1, 100, 2);
        // A burn of zero starts the burning without costing hit points, so the 100 stay exact for
        // the next hit.
        enemy.SetDmgBurn(0);
        arena.Wait(0.6);
        // This leaves 0.4 hit points, which must still count as alive.
        enemy.BeAttack(99.6, false);
        EXPECT_TRUE(enemy.IsLive());
        enemy.BeAttack(std::numeric_limits<double>::max(), true);
        // Hitting a dead enemy must not pay the reward a second time.
        enemy.BeAttack(1, false);
        EXPECT_EQ(std::int64_t(arena.Battle().currency.Get()) - before, RowOf(kind).reward_in_combat);
    }
    EXPECT_EQ(Deaths(), 19);
    EXPECT_GT(ShownBelow<ExplosionObject>(*ExplosionManager::instance), 0);
    arena.Wait(2);
    EXPECT_EQ(ShownBelow<ExplosionObject>(*ExplosionManager::instance), 0);
    EXPECT_EQ(ShownBelow<TraceObject>(*TraceManager::instance), 0);
    EXPECT_THAT(*errors, ElementsAre());
}

TEST(Enemies, OneThatArrivesCostsALifeUnlessAutoPlayIsOn) {
    Arena arena;
    const int full = arena.Battle().hpMainBase.Get();
    for (bool autoPlay : {false, true}) {
        AutoPlay::isAutoPlayRx().Set(autoPlay);
        // One unit of route at speed 2 takes half a second, just inside the limit of 0.6.
        arena.Walker(jeep, {{0, 0}, {0, 1}}, 2);
        arena.Until([] { return InPlay() == 0; }, "its arrival", 0.6);
        // The first arrival takes one life. The second comes with auto play on, so the value stays
        // at one below full.
        EXPECT_EQ(int(arena.Battle().hpMainBase.Get()), full - 1);
    }
    // Both arrivals count as deaths, so a wave can end whether or not a life was lost.
    EXPECT_EQ(Deaths(), 2);
}

TEST(Enemies, ABurnTicksAtOnceAndThenEachSecondUntilItEnds) {
    Arena arena;
    EnemyObject& enemy = arena.Stander(truck, {}, 200.5);
    enemy.SetDmgBurn(0.01f);
    arena.Step();
    // One percent of 200.5 costs two whole points a tick: 198 after the first, then 194 after two
    // more ticks within 2.5 seconds.
    EXPECT_EQ(enemy.Hp(), 198);
    arena.Wait(2.5);
    EXPECT_EQ(enemy.Hp(), 194);
    // Goes just past the end of the burn, so the three seconds that follow must not bring another
    // tick.
    arena.Wait(enemy.RemainCooldownBurn() + 0.1);
    const float left = enemy.Hp();
    arena.Wait(3);
    EXPECT_EQ(enemy.Hp(), left);
}

TEST(Enemies, ANewLifeKeepsNoBurnSlowOrBarricade) {
    Arena arena;
    EnemyObject& first = arena.Stander(truck, {});
    first.SetDmgBurn(0.1f);
    first.AddMoveSpeedModifier(0.5f);
    first.EnterBarricade();
    first.DespawnEmeny(1);
    EnemyObject& second = arena.Walker(truck, {{0, 0}, {0, 9}}, 2);
    // The test means something only if the manager hands out the same object again, which is how
    // old state could leak into a new life.
    ASSERT_EQ(&first, &second);
    arena.Wait(1);
    // At speed 2 it covers 2 units in a second; a slow or a barricade left over would hold it
    // back.
    EXPECT_NEAR(second.Position().y, 2, 0.01);
    EXPECT_EQ(second.Hp(), second.maxHp);
}

TEST(Enemies, StarsTintAllButSoldiersAndTheGreaterOfTwoTurnsTranslucent) {
    Arena arena;
    const auto starred = [&](ObjectIndex kind, int stars, float x) -> EnemyObject& {
        // Speed 0 keeps the units where they are, so only those given the same x overlap.
        return arena.Walker(kind, {{x, 0}, {x, 9}}, 0, 10, stars);
    };
    EnemyObject& lorry = starred(truck, 2, 0);
    EXPECT_EQ(TintOf(lorry), (Color{0.19f, 0.88f, 0.6f}));
    EXPECT_TRUE(lorry.GetNode().Find("star_2")->IsActive());
    EXPECT_FALSE(lorry.GetNode().Find("star_1")->IsActive());
    EXPECT_EQ(TintOf(starred(tank_05, 3, 3)), (Color{1, 0.22f, 0.22f}));
    // The tint, the badge and the layers are the whole look: nothing lights a starred unit up.
    for (const EnemyObject* unit : {&lorry, &starred(fighter_aircraft_01, 1, 6)}) {
        const auto sprites = unit->GetNode().GetAllInChildren<SpriteRenderer>();
        EXPECT_EQ(std::ranges::count_if(sprites, [](const SpriteRenderer* sprite) { return sprite->additive; }), 0);
    }

    // Placed on the truck's spot, so the two overlap: the truck fades to 0.75 and turns opaque
    // again once the soldier is gone.
    EnemyObject& soldier = starred(soldier_01, 3, 0);
    arena.Step(3);
    EXPECT_EQ(TintOf(soldier), Color::White());
    EXPECT_EQ(TintOf(lorry).a, 0.75f);
    soldier.DespawnEmeny(1);
    EXPECT_EQ(TintOf(lorry).a, 1);
}

TEST(Enemies, AVehiclesWheelsStopOnlyWhileEnemiesAreFrozen) {
    Arena arena;
    auto& lorry = dynamic_cast<VehicleObject&>(arena.Walker(truck, {{0, 0}, {0, 9}}));
    lorry.EnterBarricade();
    const auto rollsIn = [&](double seconds) {
        const float before = lorry.wheets->rolled;
        arena.Wait(seconds);
        // The rolled value falls as the vehicle drives, hence the old value minus the new one.
        return before - lorry.wheets->rolled;
    };
    // The wheels turn at the unit's speed although the barricade keeps it on the spot.
    EXPECT_NEAR(rollsIn(1), lorry.GetSpeed(), 0.05);
    EXPECT_EQ(lorry.Position(), Vec2(0, 0));
    // The freeze of five seconds outlasts the one second measured, and the single step lets it
    // take hold first.
    arena.Battle().RestartCooldownFreeze(5);
    arena.Step();
    EXPECT_EQ(rollsIn(1), 0);
}

TEST(Enemies, LeaveNoTrailWithEffectsOff) {
    Arena arena;
    arena.Walker(tank_01, {{0, 0}, {0, 9}});
    for (bool effects : {false, true}) {
        // Effects are off in the first round, so the trace counted in the second was laid after
        // they came on.
        SettingController::UpdateEnableVfx(effects);
        arena.Wait(1);
        EXPECT_EQ(ShownBelow<TraceObject>(*TraceManager::instance), effects ? 1 : 0);
    }
}

TEST(Spawner, ReleasesAGroupOnGameTimeOverTheForksOfItsLine) {
    Arena arena(GameModeType::normal, 2);
    int endings = 0;
    arena.Enemies().SpawnEnemy(EnemyGroup{.unit_type = tank_02,
                                          .spawn_time_first_enemy = 2,
                                          .spawn_enemy_delay_time = 1,
                                          .unit_num = 3,
                                          .inputHp = 10,
                                          .onEventEndSpawn = [&] { ++endings; }});
    // The pause is longer than the two seconds before the first enemy, so a spawner on real time
    // would have released one already.
    arena.Battle().isPause.Set(true);
    arena.Wait(3);
    arena.Battle().isPause.Set(false);
    arena.Wait(1.8);
    // Releases fall at 2, 3 and 4 seconds of game time, and the checks at 1.8, 2.8, 3.8 and 4.8
    // find 0, 1, 2 and 3 enemies.
    for (std::size_t out = 0; out <= 3; ++out, arena.Wait(1)) EXPECT_EQ(InPlay(), out);
    EXPECT_EQ(endings, 1);

    int number = 0;
    for (const Ref<EnemyObject>& enemy : arena.Enemies().enemyObjects) {
        // The number is raised here, before it is used for the path: the sorting numbers run
        // 15000, 15001, 15002, while the forks are 1, 2 and 3.
        EXPECT_EQ(enemy->numberLayer, 15000 + number++);
        RouteWalk expected;
        expected.SetRoute(MapController::instance->GetPath(1, number));
        EXPECT_FLOAT_EQ(enemy->rangeWithMainBase, expected.DistanceLeft(expected.Restart()));
    }
    arena.Enemies().DespawnAllEnemy();
    EXPECT_EQ(Deaths(), 3);
    EXPECT_EQ(InPlay(), 0);
}

TEST(Spawner, ARestoredGroupGoesOnWhereItStood) {
    Arena arena;
    // The key is the group's indexGroup. The saved state says that two of its units are out and
    // the next is due in 0.4 seconds, which overrides the nine seconds in the group.
    arena.Enemies().dictSpawnEnemyFromSaveData[4] = {Cooldown(0.4), 2};
    arena.Enemies().SpawnEnemy(EnemyGroup{.unit_type = jeep,
                                          .spawn_time_first_enemy = 9,
                                          .spawn_enemy_delay_time = 1,
                                          .unit_num = 3,
                                          .indexGroup = 4,
                                          .inputHp = 10});
    arena.Wait(0.5);
    EXPECT_EQ(arena.Enemies().GetFirstEnemyObject(jeep)->indexEnemyOnGroup, 3);
    arena.Wait(2);
    // Only the third unit was still to come, so two more seconds add nobody.
    EXPECT_EQ(InPlay(), 1);
}

TEST(Spawner, ReportsAnEmptyGroupAndALineThatTheMapLacks) {
    Arena arena;
    const auto errors = RecordErrorLines();
    bool ended = false;
    // An empty group must still call its end event, at once, or whoever waits for it would wait
    // forever.
    arena.Enemies().SpawnEnemy(EnemyGroup{.unit_type = jeep, .onEventEndSpawn = [&] { ended = true; }});
    EXPECT_TRUE(ended);
    EXPECT_THAT(*errors, ElementsAre("[ERROR CONFIG] mode normal stage 6 wave 1 from map enemy jeep have 0 number"));
    EXPECT_ANY_THROW(arena.Enemies().SpawnEnemy(EnemyGroup{.unit_type = jeep, .spawn_line = 9, .unit_num = 1}));
    // The battle must be able to go on after the failed spawn.
    arena.Step(2);
}

TEST(Spawner, EachKindHasItsBandOfSortingNumbers) {
    // The numbers must stay in step with the kinds: tank_05 starts at 23999, only one below
    // carrier_aircraft_02.
    for (auto [kind, first] : {std::pair{soldier_01, 1},
                               {soldier_02, 3000},
                               {tank_04, 21000},
                               {tank_05, 23999},
                               {carrier_aircraft_02, 24000}}) {
        EXPECT_EQ(EnemyManager::GetStartLayer(kind), first);
    }
}

TEST(Carrier, LandsImmuneDropsItsTroopsAndLeaves) {
    Arena arena;
    const Vec2 zone = LandingZoneManager::instance->landingZoneObjects.front().posCenter;
    const int troops = RowOf(carrier_aircraft_02).GetAmountChildEnemy();
    const int total = arena.Battle().totalEnemyOnWave.Get();
    // The route ends half a unit off the centre on both axes, yet the landing below must be within
    // 0.1 of it.
    EnemyObject& carrier = arena.Walker(carrier_aircraft_02, {zone + Vec2{3, 0}, zone + Vec2{0.5f, 0.5f}}, 3);
    arena.Until([&] { return arena.Enemies().totalAircraftLanedOnWave == 1; }, "the landing");
    // A hit that would kill a sturdy unit does nothing while the carrier is down.
    carrier.BeAttack(Arena::sturdy, false);
    EXPECT_TRUE(carrier.IsLive());
    EXPECT_LT(Distance(carrier.Position(), zone), 0.1);
    // The troops join the wave's total as the carrier lands, so the wave cannot end before they
    // are dealt with.
    EXPECT_EQ(arena.Battle().totalEnemyOnWave.Get(), total + troops);

    arena.Until([&] { return !carrier.IsLive(); }, "its departure");
    // The departure counts as one death, and each soldier is either still in play or already
    // counted.
    EXPECT_EQ(Deaths() + InPlay(), troops + 1);
    // Troops come from no spawn line, which -1 marks.
    EXPECT_EQ(arena.Enemies().enemyObjects.back()->numberLine, -1);
}

TEST(Carrier, WithNowhereToLandIsReportedAndLetsTheWaveEnd) {
    Arena arena;
    const auto errors = RecordErrorLines();
    arena.Walker(carrier_aircraft_01, {{40, 0}, {41, 0}}, 3);
    arena.Wait(1);
    EXPECT_THAT(*errors, ElementsAre(HasSubstr("does not end on a landing zone")));
    // Counting the stranded carrier as dead keeps the wave from waiting for it.
    EXPECT_EQ(Deaths(), 1);
}

TEST(Authoring, EntriesAreStoredLoadedAndCopiedByKind) {
    EffectEnemyConfig effects;
    for (const char* kind : {"jeep", "truck", "jeep"}) {
        effects.objectIndex = kind;
        // Raised before each store: jeep gets 1, truck 2, and jeep again 3, which updates its
        // entry, so two remain.
        ++effects.newEffectEnemyObject.posStar;
        effects.AddOrUpdate();
    }
    effects.objectIndexCopy = "jeep";
    effects.objectIndex = "truck";
    // Copies the jeep's entry over the truck's, so the truck's 2 becomes 3 and the truck keeps
    // index 1.
    effects.CopyEffect();
    effects.GetEffect();
    EXPECT_EQ(effects.effectEnemyObjects.size(), 2);
    EXPECT_EQ(effects.elementIndex, 1);
    EXPECT_EQ(effects.newEffectEnemyObject.objectIndex, truck);
    EXPECT_EQ(effects.newEffectEnemyObject.posStar, 3);

    TraceConfig traces = EnemyTraces();
    traces.objectIndex = "jeep";
    // Loads the jeep's trace into the working entry, which is then stored under the truck's name.
    traces.GetTrace();
    traces.objectIndex = "truck";
    traces.AddOrUpdate();
    EXPECT_EQ(traces.GetdurationSpawnTrace(truck), traces.GetdurationSpawnTrace(jeep));
}

}  // namespace
}  // namespace redoubt
