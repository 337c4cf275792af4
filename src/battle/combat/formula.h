#pragma once

#include <cstdint>

#include "config/enums/objects.h"
#include "config/enums/skill_cards.h"
#include "config/enums/upgrades.h"
#include "config/tables/endless_general_config.h"
#include "config/tables/endless_spawn_configs.h"
#include "engine/core/math.h"

namespace redoubt {

struct AbilityConfigItem;
struct ObjectsUpgradeConfigItem;
struct StageConfigItem;
struct TurretConfigItem;

struct StageReward {
    std::int64_t gold = 0;
    std::int64_t bonus = 0;

    bool operator==(const StageReward&) const = default;
};

/// Turns table rows, upgrade levels and skill cards into battle values, for the mode of the running battle.
/// Outside a battle that is the stage mode. An upgrade row may be null: nothing is upgraded then.
namespace Formula {

inline constexpr double noCard = -1;

/// The value, at the player's level, of the one card that gives this buff to this target; else `noCard`.
double GetStatFromSkillCard(SkillCardBuffType buff, SkillCardBuffTarget target);
/// That value as something to multiply by, and as something to add: 1 and 0 without a card.
double CardFactor(SkillCardBuffType buff, SkillCardBuffTarget target);
double CardAmount(SkillCardBuffType buff, SkillCardBuffTarget target);

double GetDamage(ObjectIndex index, double initDamage, const ObjectsUpgradeConfigItem* upgrades, int level,
                 UpgradeType stat, SkillCardBuffType buff);
double GetTurretDamage(const TurretConfigItem& turret, bool isAir);
double GetAbilityDamage(const AbilityConfigItem& ability, int level);

/// These give half-extents: x is the radius of a round zone.
Vec2 GetAttackRange(ObjectType type, ObjectIndex index, Vec2 diameters, const ObjectsUpgradeConfigItem* upgrades,
                    int level);
Vec2 GetTurretAttackRange(ObjectIndex index, int level);
Vec2 GetAbilityAttackRange(ObjectIndex index, int level);

/// Seconds between two shots.
double GetFireRate(const TurretConfigItem& turret, const ObjectsUpgradeConfigItem* upgrades, int level);
double GetFireRate(ObjectIndex index);

/// Seconds that an ability lasts, or takes to go off.
float GetTimeActivity(const AbilityConfigItem& ability, const ObjectsUpgradeConfigItem* upgrades, int level);
float GetTimeActivity(ObjectIndex index, int level);

/// Each of these draws anew. Nothing is critical before the battle tutorial is complete.
bool IsHaveCriticle(ObjectType type, int level);
bool IsHaveCriticleMine(int level);
bool IsHaveCriticleSonicStrike(int level);
/// What a critical hit multiplies the damage by.
double GetCriticleTower(ObjectType type);
double GetCriticleDmgMine(bool ignoreOverrides = false);
double GetCriticleDmgSonicStrike(bool ignoreOverrides = false);

std::int64_t GetCostTurretBuildInCombat(const TurretConfigItem& turret);
std::int64_t GetCostTurretBuildInCombat(ObjectIndex index);
std::int64_t GetCostTurretUpgradeInCombat(const TurretConfigItem& turret);
std::int64_t GetCostTurretUpgradeInCombat(ObjectIndex index);
std::int64_t GetCostTurretSellInCombat(const TurretConfigItem& turret);
std::int64_t GetCostTurretSellInCombat(ObjectIndex index);

StageReward GetRewardCompleteStage(const StageConfigItem& stage, int stars, bool isFirstVictory);
/// For the stage being played.
StageReward GetRewardCompleteStage(const StageConfigItem& stage, int stars);

// The loop arithmetic of the endless modes. Both use one row type, so each rule serves both.
inline int GetWaveStartOfLoop(const EndlessGeneralConfigItem& row, int loop) {
    return row.GetWaveStartOfLoop(loop);
}
inline int GetWaveEndOfLoop(const EndlessGeneralConfigItem& row, int loop) {
    return row.GetWaveEndOfLoop(loop);
}
inline int GetWaveRepeat(const EndlessGeneralConfigItem& row, int wave) {
    return row.GetWaveRepeat(wave);
}
inline int GetAmountLoopFromWave(const EndlessGeneralConfigItem& row, int wave) {
    return row.GetAmountLoopFromWave(wave);
}
inline int GetAdjustAmountUnit_1(int amountSpawn, const EndlessSpawnInitConfigItem::InitObject& init, int unitStart) {
    return init.GetAdjustAmountUnit_1(amountSpawn, unitStart);
}
inline int GetAdjustAmountUnit_2(const EndlessGeneralConfigItem& row, int wave, int loop) {
    return row.GetAdjustAmountUnit_2(wave, loop);
}
inline bool IsAdjustAmountUnit_2(const EndlessGeneralConfigItem& row, ObjectIndex kind) {
    return row.IsAdjustAmountUnit_2(kind);
}

}  // namespace Formula
}  // namespace redoubt
