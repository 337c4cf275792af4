/*
 * Turns config rows, upgrade levels and skill cards into the figures a battle uses, from damage
 * and range to prices and rewards. The overloads that take only an index, with or without a level,
 * look up the row and pass it on to the code that does the sum. Card values come from
 * GetStatFromSkillCard, whose noCard result CardFactor turns into 1 and CardAmount into 0. Nothing
 * is cached here, so each call reflects the current mode, levels and cards.
 */
#include "battle/combat/formula.h"

#include "battle/modes/game_play_manager.h"
#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "config/tables/general_config.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/skill_card_configs.h"
#include "config/tables/stage_config.h"
#include "config/tables/turret_config.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/tower_controller.h"
#include "player/models/tutorial_model.h"

namespace redoubt::Formula {
namespace {

GameModeType Mode() {
    // With no battle running, figures that depend on the mode come out as in normal mode.
    return GamePlayManager::instance ? GamePlayManager::instance->gameModeType : GameModeType::normal;
}

const GeneralConfig& General() {
    return ConfigManager::GetConfig<GeneralConfig>();
}

template <class Table>
const auto& RowOf(ObjectIndex index) {
    const auto* row = ConfigManager::GetConfig<Table>().GetObj(index);
    // A missing row is an error, whereas missing upgrades are allowed: UpgradesOf passes the null
    // on and the sums use a neutral value.
    if (!row) Fail("{} has no row for {}", TypeName<Table>(), EnumName(index));
    return *row;
}

const ObjectsUpgradeConfigItem* UpgradesOf(ObjectIndex index) {
    return ConfigManager::GetConfig<ObjectsUpgradeConfig>().GetObj(index);
}

double UpgradeFactor(const ObjectsUpgradeConfigItem* upgrades, int level, UpgradeType stat) {
    return upgrades ? upgrades->GetStatUpgrade(level, stat).value : 1;
}

template <class Row>
Vec2 RangeOf(const Row& row, int level) {
    return GetAttackRange(row.type, row.index, {row.attack_range_init_X_axis, row.attack_range_init_Y_axis},
                          UpgradesOf(row.index), level);
}

bool DrawCritical(double chancePercent) {
    if (!GetPlayerModel<TutorialModel>().isCompleteTutorialGameplay.Get() || chancePercent < 0) return false;
    // A chance of 25 succeeds for draws below 25. The comparison is strict, so a chance of 0 never
    // succeeds.
    return chancePercent > Random::Shared().Range(0.f, 100.f);
}

double DrawBetween(double min, double max) {
    // Narrowing to float may round the upper bound up, so the result is capped at the exact
    // maximum.
    return std::min<double>(Random::Shared().Range(static_cast<float>(min), static_cast<float>(max)), max);
}

std::int64_t PriceChange(SkillCardBuffType buff, const TurretConfigItem& turret) {
    // The fraction is dropped: a card worth 10.9 changes a price by 10.
    return TruncateTo<std::int64_t>(CardAmount(buff, GetSkillCardBuffTarger(turret.index)));
}

/// The share of the health bonus that a victory earns.
float BonusShare(int stars) {
    return stars == 3 ? 1 : stars == 2 ? 0.5f : 0;
}

}  // namespace

double GetStatFromSkillCard(SkillCardBuffType buff, SkillCardBuffTarget target) {
    if (target == SkillCardBuffTarget::none) return noCard;
    const auto cards = ConfigManager::GetConfig<SkillCardBuffTargetConfig>().GetListSkillCard(buff, target);
    // A buff counts only when exactly one card matches; none or several give noCard.
    if (cards.size() != 1) return noCard;

    const SkillCardIndex card = cards.front()->index;
    const auto* levels = ConfigManager::GetConfig<SkillCardUpgradeConfig>().GetSkillCardUpgrade(card);
    if (!levels) Fail("the skill card {} has no levels", EnumName(card));
    return levels->GetSkillCardValue(buff, SkillCardController::GetSkillCardLevel(card));
}

double CardFactor(SkillCardBuffType buff, SkillCardBuffTarget target) {
    const double value = GetStatFromSkillCard(buff, target);
    return value == noCard ? 1 : value;
}

double CardAmount(SkillCardBuffType buff, SkillCardBuffTarget target) {
    const double value = GetStatFromSkillCard(buff, target);
    return value == noCard ? 0 : value;
}

double GetDamage(ObjectIndex index, double initDamage, const ObjectsUpgradeConfigItem* upgrades, int level,
                 UpgradeType stat, SkillCardBuffType buff) {
    // Card and upgrade bonuses add up instead of multiplying. A card factor of 1.2, an upgrade
    // factor of 1.5 and 100 initial damage give (1.2 + 1.5 - 1) * 100 = 170, not 180.
    return (CardFactor(buff, GetSkillCardBuffTarger(index)) + UpgradeFactor(upgrades, level, stat) - 1) * initDamage;
}

double GetTurretDamage(const TurretConfigItem& turret, bool isAir) {
    // Damage against air has its own upgrade, so the level and the factor must be read for the
    // same stat. Initial damage and card are shared.
    const UpgradeType stat = isAir ? UpgradeType::damage_vs_air : UpgradeType::damage;
    return GetDamage(turret.index, turret.GetDamageInit(Mode()), UpgradesOf(turret.index),
                     TowerController::GetLvUpgrade(turret.index, stat)->Get(), stat,
                     SkillCardBuffType::increase_dmg_percent);
}

double GetAbilityDamage(const AbilityConfigItem& ability, int level) {
    return GetDamage(ability.index, ability.GetDamageInit(Mode()), UpgradesOf(ability.index), level,
                     UpgradeType::damage, SkillCardBuffType::increase_dmg_percent);
}

Vec2 GetAttackRange(ObjectType type, ObjectIndex index, Vec2 diameters, const ObjectsUpgradeConfigItem* upgrades,
                    int level) {
    const double card = CardFactor(SkillCardBuffType::increase_attack_range_percent, GetSkillCardBuffTarger(index));
    // This type ignores range upgrades, whatever level is passed.
    const double upgrade =
        type == ObjectType::spec_support_ability ? 1 : UpgradeFactor(upgrades, level, UpgradeType::attack_range);
    // Diameters go in and radii come out: a diameter of 6 with factors 1.1 and 1.2 gives 6 * 1.3 /
    // 2 = 3.9.
    return diameters * (static_cast<float>(card) + static_cast<float>(upgrade) - 1) / 2;
}

Vec2 GetTurretAttackRange(ObjectIndex index, int level) {
    return RangeOf(RowOf<TurretConfig>(index), level);
}

Vec2 GetAbilityAttackRange(ObjectIndex index, int level) {
    return RangeOf(RowOf<AbilityConfig>(index), level);
}

double GetFireRate(const TurretConfigItem& turret, const ObjectsUpgradeConfigItem* upgrades, int level) {
    // A higher upgrade factor lowers the result: 0.5 with a factor of 1.2 becomes 0.5 * 0.8 = 0.4.
    // Without upgrades the value stays as it is.
    return turret.fire_rate_Init * (2 - UpgradeFactor(upgrades, level, UpgradeType::fire_rate));
}

double GetFireRate(ObjectIndex index) {
    return GetFireRate(RowOf<TurretConfig>(index), UpgradesOf(index),
                       TowerController::GetLvUpgrade(index, UpgradeType::fire_rate)->Get());
}

// Teleport adds its upgrade to the mode's base time, the other named abilities use that base time
// as it stands, and the rest take their activation time less what a card saves.
float GetTimeActivity(const AbilityConfigItem& ability, const ObjectsUpgradeConfigItem* upgrades, int level) {
    using enum ObjectIndex;
    switch (ability.index) {
        case teleport: {
            // This value is added rather than multiplied, so the neutral one is 0 and not 1.
            const double added = upgrades ? upgrades->GetStatUpgrade(level, UpgradeType::activity_time).value : 0;
            return ability.GetActivityTimeInit(Mode()) + static_cast<float>(added);
        }
        case emp_bomb:
        case change_turret:
        case hero:
        case barricade:
        case balloon:
        case tetempest: return ability.GetActivityTimeInit(Mode());
        default: {
            const double saved =
                CardAmount(SkillCardBuffType::reduce_activation_time, GetSkillCardBuffTarger(ability.index));
            return ability.activation_time - static_cast<float>(saved);
        }
    }
}

float GetTimeActivity(ObjectIndex index, int level) {
    return GetTimeActivity(RowOf<AbilityConfig>(index), UpgradesOf(index), level);
}

bool IsHaveCriticle(ObjectType type, int level) {
    switch (type) {
        case ObjectType::machine_gun_tower: return DrawCritical(General().GetCriticleChanceMachine(level));
        case ObjectType::cannon_tower: return DrawCritical(General().GetCriticleChanceCannon(level));
        case ObjectType::sniper_tower: return DrawCritical(General().GetCriticleChanceSniper(level));
        // Other types never hit critically, which agrees with the multiplier of 1 that
        // GetCriticleTower gives them.
        default: return false;
    }
}

bool IsHaveCriticleMine(int level) {
    return DrawCritical(General().GetCriticleChanceMine(level));
}

bool IsHaveCriticleSonicStrike(int level) {
    return DrawCritical(General().GetCriticleChanceSonicStrike(level));
}

double GetCriticleTower(ObjectType type) {
    switch (type) {
        case ObjectType::machine_gun_tower: return General().GetCriticleDmgMachine();
        case ObjectType::cannon_tower: return General().GetCriticleDmgCannon();
        case ObjectType::sniper_tower: return General().GetCriticleDmgSniper();
        default: return 1;
    }
}

// Each call draws anew, so a caller that wants one multiplier for several hits must keep the
// result.
double GetCriticleDmgMine(bool ignoreOverrides) {
    return DrawBetween(General().GetCriticleDmgMineMin(ignoreOverrides),
                       General().GetCriticleDmgMineMax(ignoreOverrides));
}

double GetCriticleDmgSonicStrike(bool ignoreOverrides) {
    return DrawBetween(General().GetCriticleDmgSonicStrikeMin(ignoreOverrides),
                       General().GetCriticleDmgSonicStrikeMax(ignoreOverrides));
}

std::int64_t GetCostTurretBuildInCombat(const TurretConfigItem& turret) {
    // Cards lower the prices of building and upgrading but raise the sale price, hence the plus
    // sign there. A price of 100 with a card amount of 10.9 gives 90.
    return turret.GetCostBuildInCombat(Mode()) - PriceChange(SkillCardBuffType::reduce_cost_build_in_combat, turret);
}

std::int64_t GetCostTurretBuildInCombat(ObjectIndex index) {
    return GetCostTurretBuildInCombat(RowOf<TurretConfig>(index));
}

std::int64_t GetCostTurretUpgradeInCombat(const TurretConfigItem& turret) {
    return turret.GetCostUpgradeInCombat(Mode()) -
           PriceChange(SkillCardBuffType::reduce_cost_upgrade_in_combat, turret);
}

std::int64_t GetCostTurretUpgradeInCombat(ObjectIndex index) {
    return GetCostTurretUpgradeInCombat(RowOf<TurretConfig>(index));
}

std::int64_t GetCostTurretSellInCombat(const TurretConfigItem& turret) {
    return turret.GetCostSellInCombat(Mode()) + PriceChange(SkillCardBuffType::increase_cost_sell_in_combat, turret);
}

std::int64_t GetCostTurretSellInCombat(ObjectIndex index) {
    return GetCostTurretSellInCombat(RowOf<TurretConfig>(index));
}

StageReward GetRewardCompleteStage(const StageConfigItem& stage, int stars, bool isFirstVictory) {
    if (isFirstVictory) {
        // A first victory ignores cards and reductions and drops fractions: two stars on a bonus
        // of 75 pay 37.
        return {TruncateTo<std::int64_t>(stage.level_complete_reward),
                TruncateTo<std::int64_t>(stage.health_bouns_reward * BonusShare(stars))};
    }
    const auto card = static_cast<float>(CardFactor(SkillCardBuffType::increase_retry_stage_clear_reward,
                                                    SkillCardBuffTarget::retry_stage_clear_reward));
    const auto reduced = [&](double amount, bool isBonus) {
        // The reduction is taken off the card factor, not off the amount: with a card of 1.2 and a
        // reduction of 0.5, a reward of 200 becomes 140.
        return (card - General().GetDescreaseClearReward(stars, isBonus)) * static_cast<float>(amount);
    };
    // The bonus is scaled by the star share as well: 100 at a factor of 0.7 with two stars gives
    // 35. Repeat rewards are rounded, not truncated.
    return {RoundToInt(reduced(stage.level_complete_reward, false)),
            RoundToInt(reduced(stage.health_bouns_reward, true) * BonusShare(stars))};
}

StageReward GetRewardCompleteStage(const StageConfigItem& stage, int stars) {
    // The stage being played decides whether this is a first victory, so GamePlayManager::stage
    // must be set and match the row passed in.
    return GetRewardCompleteStage(stage, stars, StageController::IsFirstVictory(*GamePlayManager::stage));
}

}  // namespace redoubt::Formula
