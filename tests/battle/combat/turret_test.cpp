#include <gtest/gtest.h>

#include "battle/combat/facing.h"
#include "battle/field/map_controller.h"
#include "battle/field/other_object_manager.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/obstacles/obstacle_object.h"
#include "battle/projectiles/bullet_manager.h"
#include "battle/projectiles/bullet_object.h"
#include "battle/projectiles/bullet_shell.h"
#include "battle/projectiles/muzzle_object.h"
#include "battle/turrets/gun_towers.h"
#include "battle/turrets/support_towers.h"
#include "config/config_manager.h"
#include "config/tables/turret_config.h"
#include "engine/audio/audio.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "support/game/arena.h"

namespace redoubt {
namespace {

using enum ObjectType;
using enum ObjectIndex;

constexpr Vec2 here{0.5f, 0.5f};

// Damage taken in the current life, as the difference between full and present health.
double Lost(const EnemyObject& enemy) {
    return enemy.maxHp - enemy.Hp();
}

bool IsEmptyGround(Vec2 pos) {
    return std::ranges::count(MapController::instance->posEmptyGround, pos) > 0;
}

std::size_t TurretCount() {
    return TowerManager::instance->lTurret.size();
}

// Counts active bullets alone, so one that was switched off but still hangs under the manager is
// not in flight.
auto BulletsInFlight() {
    const auto bullets = BulletManager::instance->GetNode().GetAllInChildren<BulletObject>();
    return std::ranges::count_if(bullets, &BulletObject::IsActiveAndEnabled);
}

// The enemy stands 1.5 to the left and 1 up, which is an angle of about 146 degrees counted
// counterclockwise from the right. The wide tolerance of 25 leaves room for a barrel that fires
// before it has fully turned.
TEST(Guns, EachTurnsToItsTargetAndHurtsItByItsRowAfterOneInterval) {
    Arena arena;
    for (ObjectType type : {machine_gun_tower, cannon_tower, sniper_tower}) {
        for (int level : {1, 2, 3}) {
            EnemyObject& enemy = arena.Stander(tank_01, here + Vec2{-1.5f, 1});
            const Ref gun = arena.Place<TowerGunObject>(type, here, level);
            SCOPED_TRACE(gun->GetNode().name);
            // Stopping just short of one interval shows that a new gun doesn't fire the moment it
            // is placed.
            arena.Wait(gun->GetFireRate() - 0.05);
            EXPECT_EQ(Lost(enemy), 0);
            arena.Until([&] { return Lost(enemy) > 0; }, "a hit", 1);
            EXPECT_NEAR(Lost(enemy), gun->ObjCfg().damage_init, 0.01);
            EXPECT_NEAR(gun->GetBarrelRotation(), 146, 25);

            // Gun and enemy both go before the next round, so that neither can take part in it.
            // The wait lets remaining bullets finish, and none may linger.
            gun->DestroyTurret();
            enemy.DespawnEmeny(1);
            arena.Wait(1);
            EXPECT_EQ(BulletsInFlight(), 0);
        }
    }
}

// Wait runs at the same pace whatever the battle's speed, so ten intervals hold about 10 shots at
// normal speed, 30 at triple speed and none in a pause.
TEST(Guns, FireAtTheBattlesSpeedAndNotAtAllInAPause) {
    Arena arena;
    arena.Stander(tank_01, here + Vec2{1.5f, 0.2f});
    const double interval = arena.Place<TowerGunObject>(machine_gun_tower, here).GetFireRate();
    // Shots are counted by the sound they play, which doesn't depend on whether they hit.
    const auto shotsIn = [&](double seconds) {
        const int before = Audio::TimesPlayed("machine_gun");
        arena.Wait(seconds);
        return Audio::TimesPlayed("machine_gun") - before;
    };
    // The count may be off by one, because the window can open or close right beside a shot.
    EXPECT_NEAR(shotsIn(interval * 10), 10, 1);
    arena.Battle().speedUp.Set(SpeedUpType::speedX3);
    EXPECT_NEAR(shotsIn(interval * 10), 30, 1);
    arena.Battle().isPause.Set(true);
    EXPECT_EQ(shotsIn(interval * 10), 0);
}

TEST(Guns, BarrelsFlashInTurn) {
    Arena arena;
    arena.Stander(tank_01, here + Vec2{1.5f, 0.2f});
    // At level 3 the cannon has two barrels, so 1 - barrel is the index of the other one.
    auto& gun = arena.Place<TowerGunObject>(cannon_tower, here, 3);
    for (int barrel : {0, 1, 0}) {
        // The limit is one interval and a little slack: a barrel that was skipped would flash too
        // late.
        arena.Until([&] { return gun.barrels[barrel].muzzleObject->IsActiveAndEnabled(); }, "a flash",
                    gun.GetFireRate() + 0.1);
        EXPECT_FALSE(gun.barrels[1 - barrel].muzzleObject->IsActiveAndEnabled());
    }
}

TEST(Guns, AHeroAndDamageCardsStrengthenThemUntilTheHerosTimeIsUp) {
    Arena arena;
    auto& gun = arena.Place<TowerGunObject>(cannon_tower, here);
    const double damage = gun.GetDamage().damage, interval = gun.GetFireRate();
    // The two buffs multiply, 1.5 * 2 = 3. Taking just the strongest would give 2.
    gun.AddBuffDmg(1.5f);
    gun.AddBuffDmg(2);
    gun.EnableHero(1);
    arena.Step(2);
    // The hero's bonus comes on top of the cards, so the damage must exceed three times the base.
    EXPECT_GT(gun.GetDamage().damage, damage * 3);
    EXPECT_LT(gun.GetFireRate(), interval);
    EXPECT_GT(gun.affectZone->Radius(), gun.rangeTower);
    EXPECT_EQ(gun.imgBodyTower->outlineColor.a, 1);

    // The hero was enabled for one second. Afterwards its damage and range bonuses are gone, while
    // both card buffs remain.
    arena.Wait(1.1);
    EXPECT_DOUBLE_EQ(gun.GetDamage().damage, damage * 3);
    EXPECT_EQ(gun.affectZone->Radius(), gun.rangeTower);
}

TEST(Guns, AMarkedObstacleComesBeforeEnemies) {
    Arena arena;
    const auto obstacle = ObstacleManager::instance->lObstacle.front();
    const float full = obstacle->Hp();
    const Vec2 pos = obstacle->posWorld + Vec2{0, -2};
    // The enemy stands at distance 1 and the obstacle at 2, so a gun that simply chose the nearest
    // would shoot the enemy.
    EnemyObject& enemy = arena.Stander(tank_01, pos + Vec2{1, 0});
    arena.Battle().SetObstacleSelect(obstacle->posArray);
    const TurretConfigItem& row = arena.Place(machine_gun_tower, pos).ObjCfg();
    arena.Until([&] { return obstacle->Hp() < full; }, "a hit on the obstacle");
    // Obstacles take reduced damage: with a damage of 10 and a decrease of 0.2 one hit would take
    // 8.
    EXPECT_NEAR(full - obstacle->Hp(), row.damage_init * (1 - row.decrease_damage_init), 0.01);
    EXPECT_EQ(Lost(enemy), 0);

    // With the obstacle felled, the gun has to go over to the enemy by itself.
    obstacle->BeAttackOneHit(false);
    arena.Until([&] { return Lost(enemy) > 0; }, "a hit on the enemy");
}

// Three enemies stand 2, 7 and 12 away on one line, an aircraft among them, and a fourth stands
// 1.5 off the line. The shot must take the full damage from each of the three exactly once,
// without weakening on the way.
TEST(Guns, ASnipersShotGoesThroughEveryEnemyOnItsLine) {
    Arena arena;
    const Vec2 pos{-6.5f, 0.5f};
    const std::array inLine{&arena.Stander(soldier_01, pos + Vec2{2, 0}),
                            &arena.Stander(fighter_aircraft_01, pos + Vec2{7, 0}),
                            &arena.Stander(tank_01, pos + Vec2{12, 0})};
    EnemyObject& aside = arena.Stander(tank_01, pos + Vec2{7, 1.5f});
    const double damage = arena.Place(sniper_tower, pos).ObjCfg().damage_init;
    // Once the farthest is hit, the shot has already passed the nearer ones.
    arena.Until([&] { return Lost(*inLine.back()) > 0; }, "a hit on the farthest");
    for (const EnemyObject* enemy : inLine) EXPECT_NEAR(Lost(*enemy), damage, 0.01);
    EXPECT_EQ(Lost(aside), 0);
}

TEST(Guns, ABulletSparesTheNextLifeOfATargetThatDiedMeanwhile) {
    Arena arena;
    EnemyObject& first = arena.Stander(tank_01, here + Vec2{2, 0.2f});
    arena.Place(cannon_tower, here);
    arena.Until([] { return BulletsInFlight() > 0; }, "a shot");
    // The target dies while the bullet is in the air, and its object is at once reused for an
    // enemy elsewhere.
    first.BeAttack(Arena::sturdy, false);
    EnemyObject& second = arena.Stander(tank_01, {-8, 0});
    // Without the same object coming back, the test would prove nothing about a bullet that still
    // remembers it.
    ASSERT_EQ(&first, &second);
    arena.Wait(0.5);
    EXPECT_EQ(Lost(second), 0);
    EXPECT_EQ(BulletsInFlight(), 0);
}

const TurretConfigItem& Row(ObjectIndex index) {
    return *ConfigManager::GetConfig<TurretConfig>().GetObj(index);
}

// The bounds lie half a tile outside the centres of the corner cells, and a bullet exactly on a
// bound is already outside. The map's size used as a cell is one past the last: with 18 columns
// the last is 17, so 18 adds a tile on the right. The same happens at the bottom, where y is
// smallest.
TEST(Bullets, LiveStrictlyInsideTheMapAndOneTileBeyondItsRightAndBottom) {
    Arena arena;
    const MapData& map = *MapController::instance->mapData;
    const Vec2 upperLeft = map.ArrToWorldPos({0, 0});
    const Vec2 lowerRight = map.ArrToWorldPos(map.mapSize());
    const float left = upperLeft.x - 0.5f, right = lowerRight.x + 0.5f;
    const float bottom = lowerRight.y - 0.5f, top = upperLeft.y + 0.5f;
    const Vec2 middle{(left + right) / 2, (bottom + top) / 2};
    struct Case {
        Vec2 at;
        bool flies;
    };
    for (auto [at, flies] : {Case{{left, middle.y}, false},
                             {{right, middle.y}, false},
                             {{middle.x, bottom}, false},
                             {{middle.x, top}, false},
                             {{left + 0.01f, bottom + 0.01f}, true},
                             {{right - 0.01f, top - 0.01f}, true}}) {
        // Start and target are the same point, so the bullet is judged by where it is and not by
        // where it flies.
        BulletObject& bullet = BulletManager::instance->SpawnBulletObject(
            {.posTower = at, .posStart = at, .posTarget = at, .objectsConfigItem = &Row(machine_gun_01)});
        arena.Step();
        EXPECT_EQ(bullet.IsActiveAndEnabled(), flies) << at.x << ' ' << at.y;
        BulletManager::instance->DespawnAllBullet();
    }
}

TEST(Bullets, AnEnemyThatLeavesPlayDisarmsOnlyTheFirstOfItsPendingHits) {
    Arena arena;
    EnemyObject& enemy = arena.Stander(tank_01, here + Vec2{1, 0});
    // The same enemy is listed twice, which stands for two pending hits of 5 each.
    BulletObject& bullet = BulletManager::instance->SpawnBulletObject({.posTower = here,
                                                                       .posStart = here,
                                                                       .posTarget = enemy.Position(),
                                                                       .targets = {.enemiesTarget = {enemy, enemy}},
                                                                       .speed = 10,
                                                                       .damage = {.damage = 5, .damageAir = 5},
                                                                       .objectsConfigItem = &Row(sniper_01)});
    // This cancels one entry, so the loss is 5: cancelling both would give 0, cancelling none 10.
    // At speed 10 the bullet covers the distance of 1 well within the wait.
    bullet.IgoreEnemy(enemy);
    arena.Wait(0.5);
    EXPECT_NEAR(Lost(enemy), 5, 1e-6);
}

TEST(Guns, KeepTheirTargetUntilTheirOwnStepChoosesAgain) {
    Arena arena;
    const auto& gun = arena.Place<TowerGunObject>(cannon_tower, here);
    EnemyObject& enemy = arena.Stander(tank_01, here + Vec2{1, 0});
    arena.Until([&] { return gun.isAttackEnemy(); }, "a target");
    // Switching off the collider takes the enemy out of reach at once, but the gun's answer must
    // not change until its next step.
    enemy.circleCollider->SetEnabled(false);
    EXPECT_TRUE(gun.isAttackEnemy());
    arena.Step();
    EXPECT_FALSE(gun.isAttackEnemy());
}

TEST(Barrels, TurnTheShorterWayAndSettleOnHeadingsThatAreAsOne) {
    struct Case {
        float from, to, maxDegrees, expected;
    };
    // From 350 to 10 the shorter way leads through 360, so a step of 5 gives 355. Headings 0.15
    // apart count as equal and snap to the target despite the tiny step, also across the wrap from
    // 359.9 to 0.05. At 0.2 apart the normal step applies. A result below zero stays negative and
    // isn't wrapped to 359.999.
    for (auto [from, to, maxDegrees, expected] : {Case{10, 20, 3, 13},
                                                  {10, 20, 15, 20},
                                                  {350, 10, 5, 355},
                                                  {0, 0.15f, 0.001f, 0.15f},
                                                  {359.9f, 0.05f, 0.001f, 0.05f},
                                                  {0, 0.2f, 0.001f, 0.001f},
                                                  {0, -0.2f, 0.001f, -0.001f}}) {
        EXPECT_FLOAT_EQ(TurnTowards(from, to, maxDegrees), expected) << from << " to " << to;
    }
}

TEST(Guns, ShellsLieAlongTheLineOfFireAndGoWithTheirGun) {
    Arena arena;
    BulletShellObject& shell = BulletShellManager::instance->SpawnBulletShell(cannon_tower, {}, {0, 1});
    // Firing upwards along (0, 1) gives 90 degrees, counted from the right, and the last argument
    // is the number of particles.
    shell.RunVfx({1, 1}, {0, 1}, 3);
    EXPECT_FLOAT_EQ(shell.GetNode().Rotation(), 90);
    EXPECT_EQ(shell.GetNode().Require<ParticleSystem>().ParticleCount(), 3);
    // There is no shell for the sniper, and asking for one is an error, not an empty result.
    EXPECT_ANY_THROW(BulletShellManager::instance->SpawnBulletShell(sniper_tower, {}, {}));

    auto& gun = arena.Place<TowerGunObject>(cannon_tower, here);
    // The shell is attached by hand, so the test needn't wait for a shot before destroying the
    // gun.
    gun.bulletShellObject = shell;
    gun.DestroyTurret();
    arena.Step();
    EXPECT_FALSE(shell.IsActiveAndEnabled());
}

// Two radars reach the gun, but the stronger factor alone counts; they don't multiply. The loop
// sells the strong one first, so the second round shows the weak one taking over, and after both
// the range is back to its own value.
TEST(Support, TheStrongestRadarWidensAGunUntilItIsSold) {
    Arena arena;
    TowerObject& gun = arena.Place(machine_gun_tower, here);
    auto& weak = arena.Place<RadarTower>(radar_tower, here + Vec2{1, 0}, 1);
    auto& strong = arena.Place<RadarTower>(radar_tower, here - Vec2{1, 0}, 3);
    for (RadarTower* radar : {&strong, &weak}) {
        // A few steps give the radars time to notice the gun and the change.
        arena.Step(4);
        EXPECT_FLOAT_EQ(gun.affectZone->Radius(), gun.rangeTower * radar->GetBuffRangeAttack());
        radar->DestroyTurret();
    }
    arena.Step(2);
    EXPECT_EQ(gun.affectZone->Radius(), gun.rangeTower);
}

TEST(Support, TheStrongestWarperSlowsAndTintsUntilItIsHiddenOrSold) {
    Arena arena;
    // The base speed is 1, so the measured speed equals the slowing factor itself.
    EnemyObject& enemy = arena.Walker(soldier_01, {here, here + Vec2{0, 9}}, 1);
    auto& weak = arena.Place<TimeWarper>(time_warping_tower, here + Vec2{1, 0}, 1);
    auto& strong = arena.Place<TimeWarper>(time_warping_tower, here - Vec2{1, 0}, 3);
    arena.Step(4);
    EXPECT_FLOAT_EQ(enemy.GetSpeed(), strong.GetDebuffMove());
    EXPECT_EQ(enemy.spriteRenderers.front()->color, (Color{1, 0.7f, 0}));
    // Hiding a warper acts at once, as no step comes before the next check. After a sale the test
    // allows two steps.
    strong.SetActiveTower(false);
    EXPECT_FLOAT_EQ(enemy.GetSpeed(), weak.GetDebuffMove());
    weak.DestroyTurret();
    arena.Step(2);
    EXPECT_EQ(enemy.GetSpeed(), 1);
    EXPECT_EQ(enemy.spriteRenderers.front()->color, Color::White());
}

TEST(Support, AWarperTintsAUnitThatLastDiedSlowedAndComesBackInItsZone) {
    Arena arena;
    arena.Place<TimeWarper>(time_warping_tower, here - Vec2{1, 0});
    // Speed 0 keeps the unit in the warper's zone.
    const auto comeBack = [&] { return &arena.Walker(soldier_01, {here, here + Vec2{0, 9}}, 0); };
    const auto isTinted = [](const EnemyObject* unit) {
        return unit->spriteRenderers.front()->color == Color{1, 0.7f, 0};
    };
    EnemyObject* const unit = comeBack();
    arena.Step(4);
    ASSERT_TRUE(isTinted(unit));
    unit->DespawnEmeny(1);
    // At every place of the frame against the physics step, as a carrier drops its troops whenever it lands.
    for (int frames : {1, 2, 3}) {
        arena.Step(frames);
        // The unit must be the same object as before, since the test is about what its last life
        // left behind. Leftover slowing must not keep the new life from being tinted.
        ASSERT_EQ(comeBack(), unit);
        arena.Wait(1);
        EXPECT_TRUE(isTinted(unit)) << frames;
        unit->DespawnEmeny(1);
    }
}

TEST(Turrets, AnUpgradeHandsOverItsTimersAndNeverFreesTheCell) {
    Arena arena;
    const Vec2 ground = MapController::instance->posEmptyGround.front();
    const Ref old = arena.Place<TowerGunObject>(sniper_tower, ground);
    old->AddBuffDmg(2);
    old->EnableHero(5);
    // The three values set here, damage buff, hero time and cooldown, have to reappear on the
    // upgraded turret.
    old->cooldownFire->SetRemain(0.5);
    old->UpdateLevel();
    arena.Step(2);
    // Old and new turret exist side by side for a moment; the reference to the old one turns empty
    // when it is gone.
    EXPECT_EQ(TurretCount(), 2);
    arena.Wait(0.15);
    ASSERT_FALSE(old);

    auto& upgraded = dynamic_cast<TowerGunObject&>(*TowerManager::instance->lTurret.at(0));
    EXPECT_EQ(upgraded.level, 2);
    EXPECT_EQ(upgraded.dmgModifier->GetModifier(), 2);
    // About 0.2 seconds have passed in all, so 5 becomes 4.8 and the cooldown of 0.5 becomes 0.3:
    // both run on through the swap instead of starting over.
    EXPECT_NEAR(upgraded.GetRemainCooldownHero(), 4.8, 0.1);
    EXPECT_NEAR(upgraded.cooldownFire->remain, 0.3, 0.1);
    EXPECT_FALSE(IsEmptyGround(ground));

    upgraded.DestroyTurret();
    // A second call must do nothing, or the cell would be listed as empty twice.
    upgraded.DestroyTurret();
    EXPECT_EQ(std::ranges::count(MapController::instance->posEmptyGround, ground), 1);
}

TEST(Turrets, OneThatIsUpgradedWhileItSlidesEndsOnItsCell) {
    Arena arena;
    const Vec2 there = here + Vec2{3, 0};
    const Vec2i cell = MapController::instance->mapData->WorldToArrCoord(there);
    TowerObject& turret = arena.Place(cannon_tower, here);
    turret.MoveTo(there, cell, 1);
    // The upgrade falls into a slide that takes one second, so the new turret must take over the
    // destination and not the spot where it was created.
    turret.UpdateLevel();
    arena.Wait(1);
    // The turret is looked up by its cell, since the reference above may belong to the one that
    // was replaced.
    EXPECT_EQ(TowerManager::instance->GetTurrets(cell).at(0)->Position(), there);
}

TEST(Turrets, OnlyTheLatestStandInStaysAndTheOriginalReturnsAfterIt) {
    Arena arena;
    const Ref original = arena.Place(machine_gun_tower, here);
    const Ref first = arena.Place({.objectType = cannon_tower, .pos = here, .towerBefore = original});
    const Ref second = arena.Place({.objectType = sniper_tower, .pos = here, .towerBefore = original});
    const Ref third = arena.Place({.objectType = radar_tower, .pos = here, .remainHero = 9, .towerBefore = second});
    arena.Step();
    EXPECT_FALSE(first || second);
    EXPECT_FALSE(original->IsActiveAndEnabled());

    third->RestartCooldownChangeTower(1);
    arena.Wait(1.1);
    EXPECT_FALSE(third);
    EXPECT_TRUE(original->IsActiveAndEnabled());
    EXPECT_NEAR(original->GetRemainCooldownHero(), 7.9, 0.1);
    EXPECT_EQ(TurretCount(), 1);
}

TEST(Turrets, InTheRandomModeAllButTheTopLevelWearOut) {
    Arena arena(GameModeType::random, 1);
    const Ref top = arena.Place(cannon_tower, here + Vec2{2, 0}, 3);
    const Ref original = arena.Place(cannon_tower, here);
    const float life = original->remainTimeLife();
    // The lifetime is cut by 40 seconds, and the bonus then gives 20 of them back.
    original->EnableTimeLife(life - 40);
    original->AddTimeLife(1.5f);
    EXPECT_NEAR(original->remainTimeLife(), life - 20, 0.1);

    arena.Place({.objectType = sniper_tower, .pos = here, .towerBefore = original, .remainTimeLife = 0.5f});
    arena.Wait(0.6);
    EXPECT_EQ(TowerManager::instance->lTurret, std::vector{top}) << "the hidden turret goes with its stand-in";
    EXPECT_FALSE(top->IsHaveTimeLife());
}

// A turret card marks free cells, while the other cards listed mark occupied ones. Destroying the
// turret must therefore make a mark appear in the first case and vanish in the others, without
// selecting the card again.
TEST(Turrets, TheMarksOfASelectedCardFollowACellThatFallsFree) {
    Arena arena(GameModeType::random, 1);
    const Vec2 ground = MapController::instance->posEmptyGround.front();
    for (auto [card, marksFreeCells] : {std::pair{cannon_01, true},
                                        {card_upgrade_turret, false},
                                        {card_increase_damage, false},
                                        {hero, false},
                                        {change_turret, false},
                                        {move_turret, false}}) {
        TowerObject& turret = arena.Place(cannon_tower, ground);
        // The cell is copied, because the turret is destroyed before the second check.
        const auto isMarked = [cell = turret.posArray] {
            return OtherObjectManager::instance->GetHightLight(cell) != nullptr;
        };
        GamePlayModeRandomManager::Running()->SetCardSelect(card, 0);
        EXPECT_EQ(isMarked(), !marksFreeCells);
        turret.DestroyTurret();
        EXPECT_EQ(isMarked(), marksFreeCells);
        GamePlayModeRandomManager::Running()->CancelCardSelect();
    }
}

TEST(Turrets, NoneIsPlacedWithoutATemplateOrAfterARestart) {
    Arena arena;
    // The cannon has no level 4, and a tree is no turret.
    EXPECT_ANY_THROW(arena.Place(cannon_tower, here, 4));
    EXPECT_ANY_THROW(arena.Place(tree, here));
    // Spawning is started but not awaited, and the field is cleared before it finishes. The late
    // result must be dropped, leaving neither a list entry nor a node.
    TowerManager::instance->SpawnTurret({.objectType = cannon_tower}).Forget();
    TowerManager::instance->DespawnAllTower();
    arena.Step(3);
    EXPECT_EQ(TurretCount(), 0);
    EXPECT_EQ(TowerManager::instance->GetNode().ChildCount(), 0);
}

}  // namespace
}  // namespace redoubt
