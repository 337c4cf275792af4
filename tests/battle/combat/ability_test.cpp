/*
 * Checks the abilities in a battle run by an Arena: what each can be used on, how cooldowns and
 * stock behave, and what a blast, barricade, teleport, EMP or gas cloud does to enemies. Tests
 * either go through the ActiveAbility calls, which judge the target and spend stock, or put an
 * ability down directly with SpawnAbility. The arena then steps frames until the effect can be
 * read. Expected numbers come from the ability's config row where there is one, so a change of
 * balance does not break them.
 */
#include <gtest/gtest.h>

#include "battle/abilities/ability_manager.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/obstacles/obstacle_object.h"
#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "engine/audio/audio.h"
#include "engine/core/enum_names.h"
#include "player/controllers/ability_controller.h"
#include "support/game/arena.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

using enum AbilityIndex;

constexpr ObjectIndex tank = ObjectIndex::tank_01;
constexpr ObjectIndex fighter = ObjectIndex::fighter_aircraft_01;

AbilityManager& Abilities() {
    return *AbilityManager::instance;
}

// The row is dereferenced unchecked, so the ability must have one in the config.
const AbilityConfigItem& RowOf(AbilityIndex ability) {
    return *ConfigManager::GetConfig<AbilityConfig>().GetObj(GetObjectIndex(ability));
}

int Stock(AbilityIndex ability) {
    return AbilityController::GetCount(ability)->Get();
}

void UntilAllHaveEnded(Arena& arena) {
    arena.Until([] { return Abilities().abilitysOnMap.empty(); }, "the abilities' end", 60);
}

/// Its first play is the frame in which it began.
int FramesBetweenTheFirstTwoPlays(Arena& arena, std::string_view sound) {
    std::vector<int> plays;
    // Three hundred frames leave room for two beats of 121. A sound that plays fewer than twice
    // gives -1, which matches no beat, and several plays within one frame count as one.
    for (int frame = 0; frame < 300 && plays.size() < 2; ++frame) {
        const int before = Audio::TimesPlayed(sound);
        arena.Step();
        if (Audio::TimesPlayed(sound) > before) plays.push_back(frame);
    }
    return plays.size() == 2 ? plays[1] - plays[0] : -1;
}

/// Abilities last while it is connected.
struct HoldingAbilities : TutorialPort {
    bool IsCooldownAbility() const override { return false; }
};

TEST(Abilities, AHumCountsDownOnlyInTheFramesInWhichItDoesNotSound) {
    // Two seconds at sixty frames a second, and the frame of the sound itself.
    constexpr int beat = 121;
    Arena arena;
    // Keeps the abilities from running out before their second hum.
    Port<TutorialPort>::Connect<HoldingAbilities>();
    for (auto [ability, sound] : {std::pair{emp_bomb, "emp_bomb"}, {teleport, "teleport"}}) {
        Abilities().SpawnAbility(ability, {});
        EXPECT_EQ(FramesBetweenTheFirstTwoPlays(arena, sound), beat) << sound;
        Abilities().DespawnAllAbility();
    }
    arena.Place(ObjectType::time_warping_tower, {0.5f, 0.5f});
    EXPECT_EQ(FramesBetweenTheFirstTwoPlays(arena, "time_warper"), beat);
}

TEST(Abilities, EachSuitsItsOwnTargetsAndEnds) {
    Arena arena;
    const std::vector<Ref<TowerObject>> turrets{arena.Place(ObjectType::radar_tower, {0.5f, 0.5f})};
    // G, A, T and O stand for ground, airway, turret and obstacle, written in the order in which
    // the loop tries them. An ability that is not in the table must refuse all four.
    const std::map<AbilityIndex, std::string> suits{
        {mine, "G"},         {emp_bomb, "G"}, {barricade, "G"}, {teleport, "GA"}, {gas, "GA"},
        {sonic_strike, "A"}, {balloon, "A"},  {tetempest, "A"}, {hero, "T"},      {hammer, "O"}};
    for (AbilityIndex ability : enumValues<AbilityIndex>) {
        // Taken afresh for each ability, because the hammer destroys the obstacle it is used on.
        const auto obstacle = ObstacleManager::instance->lObstacle.front();
        std::string used;
        if (Abilities().ActiveAbilityOnGround(ability, {1, 1}, false)) used += 'G';
        if (Abilities().ActiveAbilityOnAirway(ability, {1, 1}, false)) used += 'A';
        if (Abilities().ActiveAbilityOnTurret(ability, turrets, false)) used += 'T';
        if (Abilities().ActiveAbilityOnObstacle(ability, obstacle->posArray, obstacle->posWorld, false)) used += 'O';
        EXPECT_EQ(used, suits.contains(ability) ? suits.at(ability) : "") << EnumName(ability);
        EXPECT_EQ(obstacle->IsDestroy(), ability == hammer);
    }
    arena.Step(2);
    EXPECT_TRUE(turrets.front()->isHero.Get());
    EXPECT_TRUE(arena.Battle().isFreezeEnemies.Get());
    // Teleport and gas each succeed on two targets, which makes twelve uses in all; ten abilities
    // are on the map after two frames.
    EXPECT_EQ(Abilities().abilitysOnMap.size(), 10);
    UntilAllHaveEnded(arena);
}

TEST(Abilities, ItemsAreSpentAndStartReadyWhileTheOthersCoolDownFirst) {
    Arena arena;
    // Stock is what sets the barricade apart here: it starts ready, while the mine begins with its
    // full cooldown to wait out.
    AbilityController::SetAbility(barricade, 3);
    Abilities().StartAllCoolAbility();
    EXPECT_TRUE(Abilities().GetCooldown(barricade)->IsFinished());
    EXPECT_EQ(Abilities().GetCooldown(mine)->remain, RowOf(mine).cooldown_time);

    // Using it takes one from the stock and starts the cooldown, of which one second has gone by
    // the check below.
    Abilities().ActiveAbilityOnGround(barricade, {}, false);
    EXPECT_EQ(Stock(barricade), 2);
    arena.Wait(1);
    EXPECT_NEAR(Abilities().GetCooldown(barricade)->remain, RowOf(barricade).cooldown_time - 1, 0.01);
}

TEST(Abilities, InTheRandomModeAllStartReadyAndACardSpendsNoStock) {
    Arena arena(GameModeType::random, 1);
    EXPECT_TRUE(Abilities().GetCooldown(mine)->IsFinished());
    AbilityController::AddAbilityRandom(barricade, 2);
    const int before = Stock(barricade);
    // The last argument says whether a card is being played: true leaves the stock alone, false
    // takes one from it.
    Abilities().ActiveAbilityOnGround(barricade, {}, true);
    EXPECT_EQ(Stock(barricade), before);
    Abilities().ActiveAbilityOnGround(barricade, {}, false);
    EXPECT_EQ(Stock(barricade), before - 1);
}

TEST(Abilities, ABlastHurtsThoseOfItsElementThatAreStillThere) {
    Arena arena;
    // The mine is for ground units and the sonic strike for aircraft, so each round swaps which
    // kind is the victim and which the bystander.
    for (auto [ability, victimKind, otherKind] : {std::tuple{mine, tank, fighter}, {sonic_strike, fighter, tank}}) {
        // With a single hit point this one dies in the blast, so the list changes while the other
        // victims are still being dealt with.
        arena.Stander(victimKind, {}, 1);
        const EnemyObject& victim = arena.Stander(victimKind, {0.5f, 0});
        const EnemyObject& other = arena.Stander(otherKind, {});
        // Starts in the middle of the blast but moves 4 units a second, so it is out of reach when
        // the damage falls.
        const EnemyObject& runner = arena.Walker(victimKind, {{0, 0}, {90, 0}}, 4);
        Abilities().SpawnAbility(ability, {});
        UntilAllHaveEnded(arena);
        EXPECT_NEAR(victim.maxHp - victim.Hp(), RowOf(ability).damage_init, 0.01);
        EXPECT_EQ(other.Hp(), other.maxHp);
        EXPECT_EQ(runner.Hp(), runner.maxHp);
        // The victim, the bystander and the runner remain; the one with a single hit point is
        // gone.
        EXPECT_EQ(arena.Enemies().enemyObjects.size(), 3);
        arena.Enemies().DespawnAllEnemy();
    }
}

TEST(Abilities, ABlastMayEndTheWaveInTheMiddleOfItsVictims) {
    Arena arena;
    // Two deaths end the wave although five units stand in the blast, so the wave changes while
    // the damage is being dealt.
    arena.Battle().totalEnemyOnWave.Set(2);
    for (int i = 0; i < 5; ++i) arena.Stander(tank, {}, 1);
    Abilities().SpawnAbility(mine, {});
    UntilAllHaveEnded(arena);
    EXPECT_EQ(arena.Battle().waveCurrent.Get(), 2);
    // The other three must not count as deaths of the new wave.
    EXPECT_EQ(arena.Enemies().amountDieEnemy.Get(), 0);
    EXPECT_TRUE(arena.Enemies().enemyObjects.empty());
}

TEST(Abilities, AnEnemyWalksOnOnlyWhenTheLastBarricadeIsGone) {
    Arena arena;
    const EnemyObject& held = arena.Walker(tank, {{-1, 0}, {9, 0}});
    const EnemyObject& flier = arena.Walker(fighter, {{-1, 0}, {9, 0}});
    AbilityObject* first = Abilities().SpawnAbility(barricade, {});
    AbilityObject* second = Abilities().SpawnAbility(barricade, {});
    arena.Wait(1);
    const Vec2 stop = held.Position();
    first->DespawnAbility();
    arena.Wait(1);
    // The second barricade still holds the enemy, so losing the first changes nothing.
    EXPECT_EQ(held.Position(), stop);
    // The flier ignores barricades: two seconds at one unit a second take it from -1 to 1.
    EXPECT_NEAR(flier.Position().x, 1, 0.01);
    second->DespawnAbility();
    arena.Wait(1);
    EXPECT_NEAR(held.Position().x, stop.x + 1, 0.05);
}

TEST(Abilities, ATeleportedEnemyIsOutOfReachAndThenStartsAgain) {
    Arena arena;
    const TowerObject& watcher = arena.Place(ObjectType::time_warping_tower, {-2.5f, 0.5f});
    const EnemyObject& enemy = arena.Walker(fighter, {{-3, 0}, {9, 0}}, 4);
    Abilities().SpawnAbility(teleport, {});
    arena.Until([&] { return Length(enemy.Position()) > 1000; }, "its vanishing");
    // A vanished enemy is parked at 2 to the power of 31 on both axes, far beyond the reach of a
    // zone.
    EXPECT_EQ(enemy.Position(), Vec2(2147483648.f, 2147483648.f));
    // Ending the ability now must not cancel the return of the enemy that it has already taken
    // away.
    Abilities().DespawnAllAbility();
    arena.Wait(RowOf(teleport).spawn_delay_time - 0.1);
    EXPECT_TRUE(watcher.affectZone->GetEnemies().empty());
    arena.Wait(0.2);
    // Back for about a tenth of a second at speed 4, it has gone 0.3 to 0.4 from its start at -3.
    EXPECT_NEAR(enemy.Position().x, -2.7, 0.2);
    EXPECT_EQ(watcher.affectZone->GetEnemies().size(), 1);
}

TEST(Abilities, AnEmpPlacedInAPauseBurnsOnceTheBattleGoesOn) {
    Arena arena;
    const EnemyObject& enemy = arena.Stander(tank, {});
    arena.Battle().isPause.Set(true);
    Abilities().SpawnAbility(emp_bomb, {});
    arena.Wait(1);
    EXPECT_EQ(enemy.Hp(), enemy.maxHp);
    arena.Battle().isPause.Set(false);
    arena.Step(3);
    // One burn tick has fallen in these three frames, and nothing was taken during the pause.
    EXPECT_FLOAT_EQ(enemy.Hp(), enemy.maxHp * (1 - RowOf(emp_bomb).GetDebuff(DebuffType::burn_dmg)));
}

TEST(Abilities, TheGasCloudShowsForASecondOfBattleAndThenAMomentOfRealTime) {
    Arena arena;
    arena.Battle().speedUp.Set(SpeedUpType::speedX3);
    Abilities().SpawnAbility(gas, {});
    // A third of a second runs the cloud's second out; three tenths more of real time let it go.
    arena.Wait(0.55);
    // The cloud ends at about 0.33 + 0.3 = 0.63 seconds, between the checks at 0.55 and 0.7. Were
    // the last part sped up too, it would end at about 0.43 and this check would fail.
    EXPECT_EQ(Abilities().abilitysOnMap.size(), 1);
    arena.Wait(0.15);
    EXPECT_TRUE(Abilities().abilitysOnMap.empty());
}

TEST(Abilities, NoneRunsOutWhileTheTutorialHoldsThem) {
    Arena arena;
    Port<TutorialPort>::Connect<HoldingAbilities>();
    // A tenth of a second is left, yet the mine outlives a whole second because its countdown is
    // held.
    Abilities().SpawnAbility(mine, {})->SetRemainCooldown(0.1f);
    arena.Wait(1);
    EXPECT_EQ(Abilities().abilitysOnMap.size(), 1);
}

}  // namespace
}  // namespace redoubt
