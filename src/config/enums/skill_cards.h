/*
 * Defines the vocabulary of skill cards: which card it is, what it strengthens and by how much in
 * kind, and what unlocks it. Several enumerations repeat the same names under different numbers,
 * so values must cross between them through the conversion functions, which match names, and not
 * through casts. Here `none` is -1, whereas in `ObjectIndex` it is 0.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "config/enums/objects.h"

namespace redoubt {

// Each turret owns a block of five numbers: attack, selling, range, a card for something else,
// then cost. The cannon block, for example, runs from 5 to 9.
enum class SkillCardIndex {
    none = -1,
    machine_gun_increase_attack,
    machine_gun_increase_cost_sell_in_combat,
    machine_gun_increase_attack_range,
    reduce_mine_activation_time,
    machine_gun_reduce_cost,
    cannon_increase_attack,
    cannon_increase_cost_sell_in_combat,
    cannon_increase_attack_range,
    increase_retry_stage_clear_reward,
    cannon_reduce_cost,
    sniper_increase_attack,
    sniper_increase_cost_sell_in_combat,
    sniper_increase_attack_range,
    hammer_increase_gold_reward_when_use,
    sniper_reduce_cost
};
// Boost.Describe knows only the names listed here, so a new enumerator must be added to this list
// as well as to the enum.
BOOST_DESCRIBE_ENUM(SkillCardIndex, none, machine_gun_increase_attack, machine_gun_increase_cost_sell_in_combat,
                    machine_gun_increase_attack_range, reduce_mine_activation_time, machine_gun_reduce_cost,
                    cannon_increase_attack, cannon_increase_cost_sell_in_combat, cannon_increase_attack_range,
                    increase_retry_stage_clear_reward, cannon_reduce_cost, sniper_increase_attack,
                    sniper_increase_cost_sell_in_combat, sniper_increase_attack_range,
                    hammer_increase_gold_reward_when_use, sniper_reduce_cost)

enum class SkillCardType { none = -1, card };
BOOST_DESCRIBE_ENUM(SkillCardType, none, card)

enum class SkillCardBuffType {
    // Percent buffs for damage and range also exist in `BuffType` under other numbers:
    // `increase_dmg_percent` is 0 here and 2 there.
    none = -1,
    increase_dmg_percent,
    increase_cost_sell_in_combat,
    increase_attack_range_percent,
    reduce_activation_time,
    reduce_cost_build_in_combat,
    increase_retry_stage_clear_reward,
    increase_gold_from_kill_object,
    // The same name is also a `SkillCardBuffTarget`, where its number is 13 instead of 7.
    reduce_cost_upgrade_in_combat
};
BOOST_DESCRIBE_ENUM(SkillCardBuffType, none, increase_dmg_percent, increase_cost_sell_in_combat,
                    increase_attack_range_percent, reduce_activation_time, reduce_cost_build_in_combat,
                    increase_retry_stage_clear_reward, increase_gold_from_kill_object, reduce_cost_upgrade_in_combat)

enum class SkillCardBuffTarget {
    // Turrets count from 0 here but from 1 in `ObjectIndex`, so a cast would turn `machine_gun_01`
    // into `none`.
    none = -1,
    machine_gun_01,
    machine_gun_02,
    machine_gun_03,
    cannon_01,
    cannon_02,
    cannon_03,
    sniper_01,
    sniper_02,
    sniper_03,
    mine,
    sonic_strike,
    hammer,
    // This target and the next have no namesake in `ObjectIndex`, so `GetObjectIndex` returns
    // `none` for them.
    retry_stage_clear_reward,
    reduce_cost_upgrade_in_combat
};
BOOST_DESCRIBE_ENUM(SkillCardBuffTarget, none, machine_gun_01, machine_gun_02, machine_gun_03, cannon_01, cannon_02,
                    cannon_03, sniper_01, sniper_02, sniper_03, mine, sonic_strike, hammer, retry_stage_clear_reward,
                    reduce_cost_upgrade_in_combat)

/// How a card's value is shown and applied.
enum class SkillCardCalcType { none = -1, percent, absolute };
BOOST_DESCRIBE_ENUM(SkillCardCalcType, none, percent, absolute)

enum class SkillCardConditionType { none = -1, unlocked, buy_card, unlock };
BOOST_DESCRIBE_ENUM(SkillCardConditionType, none, unlocked, buy_card, unlock)

/// The card or turret that a condition names. Its numbering differs from `SkillCardIndex`.
enum class SkillCardUnlockConditionRequired {
    // The three turret cost cards are left out, which shifts the later cards:
    // `cannon_increase_attack` is 4 here and 5 in `SkillCardIndex`.
    none = -1,
    machine_gun_increase_attack,
    machine_gun_increase_cost_sell_in_combat,
    machine_gun_increase_attack_range,
    reduce_mine_activation_time,
    cannon_increase_attack,
    cannon_increase_cost_sell_in_combat,
    cannon_increase_attack_range,
    increase_retry_stage_clear_reward,
    sniper_increase_attack,
    sniper_increase_cost_sell_in_combat,
    sniper_increase_attack_range,
    hammer_increase_gold_reward_when_use,
    // From here on the names are turrets, found in `ObjectIndex` and not in `SkillCardIndex`. The
    // third levels come before the first ones, so their order does not follow `ObjectIndex`
    // either.
    machine_gun_03,
    cannon_03,
    sniper_03,
    machine_gun_01,
    cannon_01,
    sniper_01
};
BOOST_DESCRIBE_ENUM(SkillCardUnlockConditionRequired, none, machine_gun_increase_attack,
                    machine_gun_increase_cost_sell_in_combat, machine_gun_increase_attack_range,
                    reduce_mine_activation_time, cannon_increase_attack, cannon_increase_cost_sell_in_combat,
                    cannon_increase_attack_range, increase_retry_stage_clear_reward, sniper_increase_attack,
                    sniper_increase_cost_sell_in_combat, sniper_increase_attack_range,
                    hammer_increase_gold_reward_when_use, machine_gun_03, cannon_03, sniper_03, machine_gun_01,
                    cannon_01, sniper_01)

inline namespace ObjectIndexExtension {
/// The target under which skill cards strengthen an object, or `none`.
SkillCardBuffTarget GetSkillCardBuffTarger(ObjectIndex index);
}  // namespace ObjectIndexExtension

inline namespace SkillCardBuffTargetExtension {
// The object that a target names, or `none` for a target that is no object. It shares its name
// with the overload for unlock requirements; the argument's type selects between them.
ObjectIndex GetObjectIndex(SkillCardBuffTarget target);
}  // namespace SkillCardBuffTargetExtension

inline namespace SkillCardUnlockConditionRequiredExtension {
/// The card that a requirement names; `none` when it names a turret.
SkillCardIndex GetSkillCardIndex(SkillCardUnlockConditionRequired required);
/// The turret that a requirement names; `none` when it names a card.
ObjectIndex GetObjectIndex(SkillCardUnlockConditionRequired required);
}  // namespace SkillCardUnlockConditionRequiredExtension

}  // namespace redoubt
