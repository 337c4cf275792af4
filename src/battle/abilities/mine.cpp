/*
 * Warns with a blinking light and a sound, then deals a single blast when the cooldown ends. Start
 * sets up the blink; OnCompleteCooldown shows the blast, draws the damage, hurts the enemies that
 * the zone lists and despawns the object. SonicStrike replaces only the damage and explosion steps
 * and shares the rest.
 */
#include "battle/abilities/mine.h"

#include "battle/combat/formula.h"
#include "battle/effects/explosion_manager.h"
#include "battle/enemies/enemy_object.h"
#include "config/tables/ability_config.h"
#include "engine/render/sprite_renderer.h"
#include "framework/common/time_controller.h"
#include "player/controllers/ability_controller.h"

namespace redoubt {
namespace {

/// Seconds in which the light comes on, and again in which it goes out.
constexpr float durationAni = 0.2f;
// At 0.2 seconds a step, this makes 200 seconds of blinking at normal speed.
constexpr int blinkSteps = 1000;

}  // namespace

void Mine::Start() {
    AbilityObject::Start();
    blink = TweenField(*srMineRed, srMineRed->color, Color::White(), durationAni);
    blink.SetLoops(blinkSteps, LoopType::Yoyo).OnStepComplete([] {
        AudioController::PlaySound(AudioKey::upcomingExplode);
    });
    // The blink follows the game's speed, so at scale 0 it halts along with the game.
    Subscribe(TimeController::timeScaleGameRx(), [this](float scale) { blink.SetTimeScale(scale); });
}

void Mine::OnCompleteCooldown() {
    AudioController::PlaySound(audioKey);
    SpawnExplosion();
    // Drawn once before the loop, so that all enemies hit share one damage and one critical
    // result.
    const auto [damage, multiplier, isCritical] = GetDamage();
    // The dead leave the zone at once, so walk a copy.
    for (EnemyObject* enemy : std::vector(affectZone->GetEnemies())) {
        if (IsApplyEnemy(*enemy)) enemy->BeAttack(damage * multiplier, isCritical);
    }
    DespawnAbility();
}

Mine::Damage Mine::GetDamage() const {
    const int level = AbilityController::GetLevelAbilityMine(UpgradeType::damage)->Get();
    const bool isCritical = Formula::IsHaveCriticleMine(level);
    // The multiplier is drawn only for a critical blast. With 50 damage and a multiplier of 1.5,
    // each enemy is attacked for 75.
    return {Formula::GetAbilityDamage(*cfg, level), isCritical ? Formula::GetCriticleDmgMine() : 1, isCritical};
}

void Mine::SpawnExplosion() const {
    ExplosionManager::instance->SpawnExplosionMine(Position(), BlastScale(), blastSortingOrder, cfg->IsAir());
}

Mine::Damage SonicStrike::GetDamage() const {
    const int level = AbilityController::GetLevelAbilitySonicStrike(UpgradeType::damage)->Get();
    const bool isCritical = Formula::IsHaveCriticleSonicStrike(level);
    return {Formula::GetAbilityDamage(*cfg, level), isCritical ? Formula::GetCriticleDmgSonicStrike() : 1, isCritical};
}

void SonicStrike::SpawnExplosion() const {
    ExplosionManager::instance->SpawnExplosionSonicStrike(Position(), BlastScale(), blastSortingOrder, cfg->IsAir());
}

}  // namespace redoubt
